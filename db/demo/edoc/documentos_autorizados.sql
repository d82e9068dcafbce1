-- The demo's authorised documents are kept as the flows' are (db/seguranca/documentos.sql).
SELECT kovra.registra_documentos_autorizados();
