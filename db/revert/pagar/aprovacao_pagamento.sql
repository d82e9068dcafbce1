DROP FUNCTION kovra_fin.paga_titulo_pagar(numeric, numeric, numeric, varchar);
DROP FUNCTION kovra_fin.aprova_parcela_transportadora(numeric);
DROP FUNCTION kovra_fin.vista_titulo_pagar(numeric);
DROP FUNCTION kovra_fin.aprova_titulo_pagar(numeric);
DROP FUNCTION kovra_fin.desfaz_aprovacao_titulo_pagar(numeric);
DROP FUNCTION kovra_fin.passo_aprovacao_titulo_pagar(numeric, varchar);
DROP FUNCTION kovra_fin.alcada_do_usuario(numeric);
DROP FUNCTION kovra_fin.titulo_da_tesouraria(numeric);
DROP TRIGGER protege_novo_pagamento_titulo ON kovra_fin.pagamento_titulo;
DROP FUNCTION kovra_fin.protege_novo_pagamento_titulo();
DROP TRIGGER protege_aprovacao_titulo_pagar ON kovra_fin.titulo_pagar_aprovacao;
DROP FUNCTION kovra_fin.protege_aprovacao_titulo_pagar();
DROP TRIGGER protege_titulo_pagar ON kovra_fin.titulo_pagar;
DROP FUNCTION kovra_fin.estado_titulo_pagar(numeric);
-- the paid title's rule as it stood before
\ir ../../seguranca/titulo_pagar.sql
DROP FUNCTION kovra_fin.licencia_titulo_pagar(numeric, varchar, boolean);
DROP FUNCTION kovra_fin.titulo_pagar_licenciado(numeric, varchar);
DROP SEQUENCE kovra_fin.sq_titulo_pagar_aprovacao;
DROP TABLE kovra_fin.licenca_titulo_pagar;
