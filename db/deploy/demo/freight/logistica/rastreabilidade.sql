\ir ../../../../demo/freight/logistica/rastreabilidade.sql
