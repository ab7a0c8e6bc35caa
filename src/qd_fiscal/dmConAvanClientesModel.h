// Unit dmConAvanClientesModel: the customer advanced query: the filter
// values, the statement built from them with every typed text bound as a
// value, the result and the count of the same search. Free of widgets, so its
// conditions run headless.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <SysUtils.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>

// 11 characters as "999.999.999-99", others as "99.999.999/9999-99"; blank stays blank.
QString FormatarCpfCnpj(const QString& Numero);

class TConAvanClientesModel : public QObject {
    Q_OBJECT
public:
    // Items of cboCampo, in the combo's order.
    enum TCampoBusca { cbCodigo, cbNome, cbNomeFantasia, cbCPF, cbCNPJ, cbTelefone, cbCidade, cbEndereco };
    // The operators of the date and value filters, in the combos' order.
    enum TOperador { opIgual, opMaior, opMenor, opMaiorIgual, opMenorIgual, opDiferente, opEntre };

    explicit TConAvanClientesModel(QObject* Owner = nullptr);
    ~TConAvanClientesModel() override;

    struct TFiltros {
        int CampoBusca = cbNome;
        QString TextoBusca;  // blank: no filter

        bool FiltrarDtCadastro = false;
        int OperadorDtCadastro = opIgual;
        TDateTime DtCadastroIni = 0, DtCadastroFin = 0;
        bool FiltrarVrUltCompra = false;
        int OperadorVrUltCompra = opIgual;
        Currency VrUltCompra, VrUltCompraFin;
        bool FiltrarDtUltCompra = false;
        int OperadorDtUltCompra = opIgual;
        TDateTime DtUltCompraIni = 0, DtUltCompraFin = 0;
        int Vendedor = 0;  // 0: every seller
        int Corretor = 0;  // 0: every broker
        QString Bairro, Cidade;  // blank: no filter
        QString UF;              // blank: no filter
        QString TipoCadastro;    // 'N', 'C', 'Q'; blank: no filter
        QString TipoPessoa;      // 'F', 'J'
        QString CRT;             // '1', '2', '3'
        QString ContribuinteIPI;  // 'T', 'F'
        QString IndicadorIE;      // '1', '2', '9'
        int MesAniversario = 0;   // 1 to 12; 0: no filter
        int DiaAniversario = 0;   // 0: the whole month
        QString Bloqueado;        // 'T', 'F'
        bool SoInativos = false;
        QString TabelaPrecos;  // 'A', 'B', 'C'
        bool ContaBloqueada = false;
        QString MotivoBloqueio;
    };
    TFiltros Filtros;

    void Limpar() { Filtros = {}; }
    // Builds and runs the statement (its count is built too, and asked of the
    // database by Qtde); true with at least one row.
    // EValidationError for a code that is not a number or a period without its end.
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    // The count of the last search's rows, asked of the database on the first
    // call after the search: 0 without an open result.
    int Qtde();
    // The statement of the last search; its values are cdsDados' parameters.
    QString SQL() { return qryDados.SQL().Text(); }

    // The seller's (or broker's) name; "" when the code does not exist.
    static QString NomeVendedor(int Codigo);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    TztIBQuery qryQtde;

private:
    void MontarCondicoes();
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
