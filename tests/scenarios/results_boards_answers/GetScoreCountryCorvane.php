Anna;http://127.0.0.1:9/a.png;5000

Cara;Null;1234