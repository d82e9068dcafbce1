\ir ../../../../finance/receber/duplicatas.sql
