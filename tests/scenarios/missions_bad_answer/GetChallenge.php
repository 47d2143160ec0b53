a;b;RUN;1;20,10
