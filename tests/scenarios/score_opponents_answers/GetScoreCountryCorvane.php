Anna;http://127.0.0.1:9/a.png;5000
Bob;Null;-5
Cara;Null;1234
short;400

Dan;Null;300
Eve;Null;150
Fay;Null;149
Gus;Null;x150
