\ir ../../../../demo/finance/receber/recibos.sql
