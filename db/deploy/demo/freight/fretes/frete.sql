\ir ../../../../demo/freight/fretes/frete.sql
