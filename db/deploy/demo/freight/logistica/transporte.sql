\ir ../../../../demo/freight/logistica/transporte.sql
