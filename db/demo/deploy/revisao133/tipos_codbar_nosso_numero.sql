\ir ../../finance/pagar/tipos_codbar_nosso_numero.sql
