\ir ../../../../demo/freight/fretes/seguro_frete.sql
