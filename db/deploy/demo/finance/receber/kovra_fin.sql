\ir ../../../../demo/finance/receber/kovra_fin.sql
