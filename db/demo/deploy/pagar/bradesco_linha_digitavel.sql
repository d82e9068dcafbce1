\ir ../../finance/pagar/bradesco_linha_digitavel.sql
