\ir ../schemas.sql
