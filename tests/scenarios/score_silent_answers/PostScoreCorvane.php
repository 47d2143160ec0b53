@silent
