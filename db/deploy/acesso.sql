\ir ../acesso.sql
