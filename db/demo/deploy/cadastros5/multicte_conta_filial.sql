-- The branch's MultiCTe freight goes to its freight account, so that once the owner turns
-- the automatic entry taxes on (kovra.config_kovra.inicio_imposto_entrada_auto, a date before
-- the CT-e) "Resolve" takes its carrier's CT-e in. The switch stays off: it holds for every
-- incoming invoice of the installation, and the demo's other notes are mapped and keyed the
-- manual way (their categories have no entry-tax rules).
UPDATE kovra_ven.parametros SET multicte_conta_contabil = 36002 WHERE codigo_empresa = 2;
