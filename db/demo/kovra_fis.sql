INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade)
VALUES (1, 'FRIGORIFICO VALE DO RIO VERDE LTDA', 'FRIGOVALE', '11.222.333/0001-81', '123456789', 'GO', 'FRIG');
