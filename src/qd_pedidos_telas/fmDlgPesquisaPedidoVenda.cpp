/*
 * Runs a modal search over pedidos and hands back the number, customer name and status of the
 * accepted row. Pesquisar creates the form, copies the caller's filters into its public fields and
 * only then shows it, because FormShow picks the title from Tipos and MontarSQL turns all three
 * filters into conditions. MontarSQL also reads the field chosen in cboCampo and the text in
 * edtWhat, which CampoAlterado empties and adapts to that field. Grid, detail edits and result all
 * read the record Query1 stands on.
 */
#include "fmDlgPesquisaPedidoVenda.h"

#include <dmPedidos.h>
#include "uPesquisaPedidos.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace fmDlgPesquisaPedidoVenda_impl {

// The status texts of this search (the calculated column of the old form).
const char* const DescricaoStatusSql =
    "case status when 'A' then 'Aberto' when 'B' then 'Baixado' when 'C' then 'Cancelado' "
    "when 'P' then 'Finalizado' end descricao_status";

}  // namespace fmDlgPesquisaPedidoVenda_impl

TfrmDlgPesquisaPedidoVenda::TfrmDlgPesquisaPedidoVenda(QWidget* Owner) : TfrmDlgPesquisa(Owner) { CriarComponentes(); }

void TfrmDlgPesquisaPedidoVenda::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaPedidoVenda"));
    SetCaption(QStringLiteral("Pesquisa Pedidos"));
    SetClientSize(620, 460);
    cboCampo->clear();
    // The items stand in the order of the enum, since CampoAlterado and MontarSQL compare the
    // index with it: 0 is CampoNumero, 3 is CampoDataConclusao. A new item needs its enum value at
    // the same place.
    cboCampo->addItems({QStringLiteral("Numero"), QStringLiteral("Nome Cliente"), QStringLiteral("Data Emissão"),
                        QStringLiteral("Data Conclusão")});
    cboCampo->setCurrentIndex(CampoNomeCliente);
    DefinirColunas({{"NUMERO", "Número", 80},
                    {"NOMECLIENTE", "Nome do Cliente", 250},
                    {"DATAEMISSAO", "Emissão", 80},
                    {"VALORPEDIDO", "Valor", 90},
                    {"DESCRICAO_STATUS", "Status", 80}});
    // A handler already present is captured by value and runs first, so this assignment adds to it
    // instead of dropping it. The formats go on after each opening; number 42 then shows as
    // 0000000042.
    Query1.AfterOpen = [anterior = Query1.AfterOpen](TDataSet& D) {
        if (anterior) anterior(D);
        D.FieldByName(QStringLiteral("NUMERO")).SetDisplayFormat(QStringLiteral("0000000000"));
        D.FieldByName(QStringLiteral("DATAEMISSAO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        D.FieldByName(QStringLiteral("VALORPEDIDO")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // The row index is not used: the colour follows the STATUS letter of the record Query1 stands
    // on when the cell is styled. STATUS therefore has to stay in Campos although it is no grid
    // column.
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        ColorirStatusPedido(Query1.FieldByName(QStringLiteral("STATUS")).AsString(), Estilo);
    };
    // The chosen row repeated under the grid.
    auto* g = new QGridLayout(AreaDetalhes());
    g->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
    } detalhes[] = {{"edtNumero", "NUMERO", "Número"},
                    {"edtNomeCliente", "NOMECLIENTE", "Cliente"},
                    {"edtEmissao", "DATAEMISSAO", "Emissão"},
                    {"edtValor", "VALORPEDIDO", "Valor"},
                    {"edtStatus", "DESCRICAO_STATUS", "Status"}};
    int coluna = 0;
    for (const auto& d : detalhes) {
        auto* e = new TDBEdit(AreaDetalhes(), QString::fromLatin1(d.Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetDataSource(&DataSource1);
        e->SetDataField(QString::fromLatin1(d.Campo));
        // Label and edit share one grid column, label in row 0 and edit in row 1, so coluna moves
        // on only after the edit. The label text has accents and is read as UTF-8; the names above
        // are plain ASCII.
        g->addWidget(new QLabel(QString::fromUtf8(d.Rotulo), AreaDetalhes()), 0, coluna);
        g->addWidget(e, 1, coluna++);
    }
    // Column 1 is the customer name, which takes the spare width.
    g->setColumnStretch(1, 1);
}

// The first entry whose bit is in Tipos gives the title, so the order of the table is a priority:
// with both T and P set the title is the DAT one. With no match the caption from CriarComponentes
// stays.
void TfrmDlgPesquisaPedidoVenda::FormShow() {
    TfrmDlgPesquisa::FormShow();
    const struct {
        const char* Tipo;
        const char* Titulo;
    } titulos[] = {{"V", "Pesquisa de Pedidos - DAV"},
                   {"T", "Pesquisa de Pedidos - DAT"},
                   {"P", "Pesquisa de Pedidos - Pré Venda"},
                   {"S", "Pesquisa de Pedidos - OS (Pedidos)"},
                   {"O", "Pesquisa de Pedidos - Orçamento (Pedidos)"},
                   {"R", "Pesquisa de Pedidos - OS (Service)"},
                   {"X", "Pesquisa de Pedidos - Orçamento (Service)"}};
    for (const auto& t : titulos)
        if (Tipos & TBasePedidos::BitTipo(QLatin1String(t.Tipo))) {
            SetCaption(QString::fromUtf8(t.Titulo));
            return;
        }
}

void TfrmDlgPesquisaPedidoVenda::CampoAlterado() {
    // Text typed for the former field would not suit the new input mode, such as a name in a date
    // field, so it goes first.
    edtWhat->SetText(QString());
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 6);
            break;
        case CampoDataEmissao:
        case CampoDataConclusao:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, 10);
            break;
        default:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 0);
    }
}

// The typed number, name and day travel as parameters: the old form pasted
// them into the text, where a quote in a name broke the statement.
void TfrmDlgPesquisaPedidoVenda::MontarSQL() {
    using namespace fmDlgPesquisaPedidoVenda_impl;
    Query1.Campos = QStringLiteral("id, numero, valorpedido, nomecliente, dataemissao, status, ") +
                    QLatin1String(DescricaoStatusSql);
    Query1.Tabelas = QStringLiteral("pedidos");
    // The query object is reused, so conditions left from an earlier search would add up with the
    // new ones.
    Query1.Condicoes.Clear();
    const QString tipos = TBasePedidos::CondicaoTipos(QStringLiteral("tipo"), Tipos);
    if (!tipos.isEmpty()) Query1.Condicoes.Add(tipos);
    if (Faturado == 1) Query1.Condicoes.Add(QStringLiteral("lfaturado = 'T'"));
    if (Faturado == -1) Query1.Condicoes.Add(QStringLiteral("lfaturado = 'F'"));
    const QString status = CondicaoStatusPedido(QStringLiteral("status"), StatusSet, false);
    if (!status.isEmpty()) Query1.Condicoes.Add(status);
    const QString texto = edtWhat->Text().trimmed();
    // With no text no day condition is added and orders of all dates come; the caller still sets
    // the order by that date. Coluna is pasted into the statement, so it must be a column name
    // from the code, not typed text.
    auto porDia = [&](const QString& Coluna) {
        if (texto.isEmpty()) return;
        const auto [inicio, fim] = LimitesDoDia(texto, 0);
        DefinirParametro(QStringLiteral("inicio"), inicio);
        DefinirParametro(QStringLiteral("fim"), fim);
        Query1.Condicoes.Add(Coluna + QStringLiteral(" between :inicio and :fim"));
    };
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            if (texto.isEmpty()) {
                OrdemAtual = QStringLiteral("numero desc");
            } else {
                DefinirParametro(QStringLiteral("numero"), StrToInt(texto));
                Query1.Condicoes.Add(QStringLiteral("numero = :numero"));
                OrdemAtual = QStringLiteral("numero");
            }
            break;
        case CampoNomeCliente:
            // A prefix search: "Mar" becomes "Mar%" and finds the names that begin with it. With
            // no text neither a condition nor an order is set here, so OrdemAtual stays as it was.
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("nome"), texto + u'%');
                Query1.Condicoes.Add(QStringLiteral("nomecliente like :nome"));
                OrdemAtual = QStringLiteral("nomecliente, numero desc");
            }
            break;
        case CampoDataEmissao:
            porDia(QStringLiteral("dataemissao"));
            OrdemAtual = QStringLiteral("dataemissao, numero desc");
            break;
        case CampoDataConclusao:
            porDia(QStringLiteral("dataconclusao"));
            OrdemAtual = QStringLiteral("dataconclusao, numero desc");
            break;
    }
}

QString TfrmDlgPesquisaPedidoVenda::CampoOrdenacao(TColumn& Column) {
    // The status text is a calculated column, so sorting uses the letter under it. For the four
    // letters of the case (A, B, C, P) this gives the same sequence as their texts.
    if (Column.FieldName().compare(QLatin1String("DESCRICAO_STATUS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("status");
    return TfrmDlgPesquisa::CampoOrdenacao(Column);
}

bool TfrmDlgPesquisaPedidoVenda::Pesquisar(int& Numero, QString& NomeCliente, QString& Status, quint8 Tipos,
                                           int Faturado, int StatusSet) {
    // Unless the form closes with mrOk, the three output arguments are left untouched.
    TFormPtr<TfrmDlgPesquisaPedidoVenda> f(TForm::Create<TfrmDlgPesquisaPedidoVenda>());
    f->Tipos = Tipos;
    f->Faturado = Faturado;
    f->StatusSet = StatusSet;
    if (f->ShowModal() != mrOk) return false;
    Numero = f->Query1.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    NomeCliente = f->Query1.FieldByName(QStringLiteral("NOMECLIENTE")).AsString();
    Status = f->Query1.FieldByName(QStringLiteral("STATUS")).AsString();
    return true;
}
