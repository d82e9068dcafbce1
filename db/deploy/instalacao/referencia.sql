\ir ../../referencia/kovra.sql
