DROP TRIGGER protege_numero_titulo_receber ON kovra_fin.titulo_receber;
DROP FUNCTION kovra_fin.protege_numero_titulo_receber();
DROP TRIGGER protege_xml_cancelamento ON kovra_nfe.nota_fiscal;
DROP FUNCTION kovra_nfe.protege_xml_cancelamento();
