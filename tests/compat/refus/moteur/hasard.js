var a = Math.sin(1); var d = Date.now();
