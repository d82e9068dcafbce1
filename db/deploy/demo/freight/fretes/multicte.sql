\ir ../../../../demo/freight/fretes/multicte.sql
