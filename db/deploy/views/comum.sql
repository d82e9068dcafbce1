\ir ../../views/comum.sql
