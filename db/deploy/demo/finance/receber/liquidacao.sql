\ir ../../../../demo/finance/receber/liquidacao.sql
