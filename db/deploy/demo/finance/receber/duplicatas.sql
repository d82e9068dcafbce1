\ir ../../../../demo/finance/receber/duplicatas.sql
