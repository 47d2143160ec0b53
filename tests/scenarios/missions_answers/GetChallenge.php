a;b;RUN;1;10,20
