\ir ../../demo/finance/pagar/bradesco_linha_digitavel.sql
