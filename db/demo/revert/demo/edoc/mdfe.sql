-- The demo rows are for a new database: taking them back empties the tables they fill.
SELECT 1;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.mdfe_pagamento_prazo, kovra_fis.mdfe_componentes_pag_frete, kovra_fis.mdfe_pagamento_frete, kovra_fis.mdfe_seguro_averbacao, kovra_fis.mdfe_seguro, kovra_fis.mdfe_contratante, kovra_fis.mdfe_vale_pedagio, kovra_fis.mdfe_ciot, kovra_fis.mdfe_motorista, kovra_fis.mdfe_lacre, kovra_fis.mdfe_documento, kovra_fis.mdfe_uf_percurso, kovra_fis.mdfe_local_carregamento, kovra_fis.mdfe, kovra_ven.romaneio, kovra_fin.cidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.mdfe_pagamento_prazo, kovra_fis.mdfe_componentes_pag_frete, kovra_fis.mdfe_pagamento_frete, kovra_fis.mdfe_seguro_averbacao, kovra_fis.mdfe_seguro, kovra_fis.mdfe_contratante, kovra_fis.mdfe_vale_pedagio, kovra_fis.mdfe_motorista, kovra_fis.mdfe_lacre, kovra_fis.mdfe_documento, kovra_fis.mdfe_uf_percurso, kovra_fis.mdfe_local_carregamento, kovra_fis.mdfe, kovra_fin.cidade CASCADE;
