\ir ../../../../finance/receber/kovra_fin.sql
