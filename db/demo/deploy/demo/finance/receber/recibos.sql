\ir ../../../../finance/receber/recibos.sql
