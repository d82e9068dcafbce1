DROP TRIGGER protege_pagamento_titulo ON kovra_fin.pagamento_titulo;
DROP FUNCTION kovra_fin.protege_pagamento_titulo();
DROP TRIGGER protege_conta_modalidade ON kovra_fin.titulo_pagar_modalidade;
DROP FUNCTION kovra_fin.protege_conta_modalidade();
DROP TRIGGER protege_titulo_pagar ON kovra_fin.titulo_pagar;
DROP FUNCTION kovra_fin.protege_titulo_pagar();
DROP FUNCTION kovra_fin.confere_conta_fornecedor(numeric);
DROP FUNCTION kovra_fin.titulo_pagar_travado(numeric);
