// Unit repSituacaoCliente: the customer situation as a printed text report,
// the same figures as the dialog's, each section with its own statement.
#pragma once

#include <repCustomRelatorioTextual.h>

class TqrSituacaoCliente : public TqrCustomRelatorioTextual {
public:
    TqrSituacaoCliente();

    // Previewed on the station's report printer, then freed.
    static void Imprimir(int CodCliente);

    int CodCliente = 0;

    // The purchases of the customer's last four months (parameters AnoMes_1,
    // the oldest, to AnoMes_4, "yyyy-mm", and acodcliente), shared with the dialog.
    static QString SqlComprasUltimosMeses();
    // The customer's pending orders (status A, P or I), the newest first. The
    // dialog's (parameter acodcliente) and the report's (cliente_id) differ
    // only in the texts of the order types.
    static QString SqlPedidosPendentes(bool DoRelatorio);

protected:
    // ERecNotFoundError "Cliente não localizado ou não cadastrado." for an
    // unknown customer, before any page.
    void GerarLinhas() override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    QStringList GerarDadosCliente();
    QStringList GerarDadosConta();
    QStringList GerarResumoTitulos();
    QStringList GerarSituacaoFinanceira();
    QStringList GerarMediaUltimosMeses();
    QStringList GerarMediaCompras();
    QStringList GerarHistoricoCompras();
    QStringList GerarComprasPorFormaPgto();
    QStringList GerarTitulosEmAtraso();
    QStringList GerarPedidosPendentes();

    static QString MontarEndereco(TField& Endereco, TField& Numero, TField& Bairro, TField& Cidade, TField& UF,
                                  TField& CEP);
    static QString DescricaoTipoCadastro(const QString& Codigo);
    static QString DescricaoTabelaPreco(const QString& Codigo);
};
