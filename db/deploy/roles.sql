\ir ../roles.sql
