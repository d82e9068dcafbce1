\ir ../sequencias.sql
