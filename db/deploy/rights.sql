\ir ../rights.sql
