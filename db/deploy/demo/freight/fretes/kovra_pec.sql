\ir ../../../../demo/freight/fretes/kovra_pec.sql
