\ir ../../../../freight/fretes/kovra_pec.sql
