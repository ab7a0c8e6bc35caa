/*
 * Finds an order of one given type by number, customer name or issue date and returns its number.
 * The type is fixed at construction and the status set just before the dialog is shown; both
 * restrict each search. The chosen field governs how the text box is set up and, in MontarSQL,
 * which condition and sort order go into the query.
 */
#include "fmDlgPesquisaPedido.h"

#include "uPesquisaPedidos.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaPedido::TfrmDlgPesquisaPedido(QWidget* Owner, const QString& Tipo)
    : TfrmDlgPesquisa(Owner), FTipo(Tipo) {
    CriarComponentes();
}

void TfrmDlgPesquisaPedido::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaPedido"));
    SetCaption(QStringLiteral("Pesquisa Pedidos"));
    SetClientSize(600, 420);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Numero"), QStringLiteral("Nome Cliente"), QStringLiteral("Data Emissão")});
    // The constants are positions in the list just added, so its order must agree with them and
    // with both switches below.
    cboCampo->setCurrentIndex(CampoNomeCliente);
    DefinirColunas({{"NUMERO", "Número", 80},
                    {"NOMECLIENTE", "Nome do Cliente", 250},
                    {"DATAEMISSAO", "Emissão", 80},
                    {"VALORPEDIDO", "Valor", 90},
                    {"DESCRICAO_STATUS", "Status", 120}});
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        ColorirStatusPedido(Query1.FieldByName(QStringLiteral("STATUS")).AsString(), Estilo);
    };
}

void TfrmDlgPesquisaPedido::CampoAlterado() {
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10);
            break;
        case CampoDataEmissao:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, 10);
            break;
        // Serves the customer name, and also an index of -1 when nothing is selected.
        default:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 50);
    }
}

void TfrmDlgPesquisaPedido::MontarSQL() {
    Query1.Campos = QStringLiteral("o.numero, o.valorpedido, o.nomecliente, o.dataemissao, o.status, ") +
                    CaseDescricaoStatus(QStringLiteral("o.status"));
    Query1.Tabelas = QStringLiteral("pedidos o");
    // Conditions from the previous search are cleared first; otherwise they would pile up and
    // narrow each new one.
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("tipo"), FTipo);
    Query1.Condicoes.Add(QStringLiteral("o.tipo = :tipo"));
    const QString status = CondicaoStatusPedido(QStringLiteral("o.status"), StatusSet, false);
    // An empty result means no status restriction, so nothing is added.
    if (!status.isEmpty()) Query1.Condicoes.Add(status);
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            // Without a number, the orders allowed by type and status are listed, highest number
            // first. The break also keeps empty text away from StrToInt64.
            if (texto.isEmpty()) {
                OrdemAtual = QStringLiteral("o.numero desc");
                break;
            }
            DefinirParametro(QStringLiteral("numero"), StrToInt64(texto));
            Query1.Condicoes.Add(QStringLiteral("o.numero = :numero"));
            OrdemAtual = QStringLiteral("o.numero");
            break;
        case CampoNomeCliente:
            DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
            Query1.Condicoes.Add(QStringLiteral("o.nomecliente like :nome"));
            // Orders of customers with the same name follow with the highest number first: 120
            // before 95.
            OrdemAtual = QStringLiteral("o.nomecliente, o.numero desc");
            break;
        case CampoDataEmissao: {
            // A day is searched as a range because the column may carry a time, which a plain
            // equality with the date would miss.
            const auto [inicio, fim] = LimitesDoDia(texto, 999);
            DefinirParametro(QStringLiteral("inicio"), inicio);
            DefinirParametro(QStringLiteral("fim"), fim);
            Query1.Condicoes.Add(QStringLiteral("o.dataemissao between :inicio and :fim"));
            OrdemAtual = QStringLiteral("o.dataemissao, o.numero desc");
            break;
        }
    }
}

QString TfrmDlgPesquisaPedido::CampoOrdenacao(TColumn& Column) {
    // The shown description is computed from the letter in o.status, so sorting follows that
    // letter and not the alphabetical order of the descriptions.
    if (Column.FieldName().compare(QLatin1String("DESCRICAO_STATUS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("o.status");
    return TfrmDlgPesquisa::CampoOrdenacao(Column);
}

bool TfrmDlgPesquisaPedido::Pesquisar(const QString& Tipo, int& Numero, int StatusSet) {
    TFormPtr<TfrmDlgPesquisaPedido> f(TForm::Create<TfrmDlgPesquisaPedido>(nullptr, Tipo));
    f->StatusSet = StatusSet;
    // On cancel Numero keeps the caller's value, so the result must be tested before using it.
    if (f->ShowModal() != mrOk) return false;
    Numero = f->Query1.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    return true;
}
