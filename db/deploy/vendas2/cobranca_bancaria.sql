-- Demo rows: the demo customers' bank slip is collected at Bradesco, and mailed to the emporium.
\ir ../../demo/invoicing/pedidos/cobranca_bancaria.sql
