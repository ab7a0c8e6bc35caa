// The production serials of a sale note (customer profile 4): the list made
// from the items, one row per unit of a product with production serials,
// the serial typed or searched for each, the check before the save and the
// serials marked as used by the saved note.
#include "fmCustomEmiNotaFiscal.h"

#include "fmDlgPesquisaSeriaisProducao.h"
#include "uGravacaoNotaSaida.h"

#include <DBGrids.h>
#include <Guard.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>
#include <uQD_Classes.h>

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmCustomEmiNotaFiscalSeriais_impl {

// The serial row does not name its product; the lot does, hence the join. The same serial text
// under another product is therefore not found.
const QString SqlSerial = QStringLiteral(
    "Select serial, utilizado From produtos_lotes_seriais ps\n"
    "inner join produtos_lotes pl on (ps.lote_id = pl.id)\n"
    "Where serial = :serial and pl.acodproduto = :acodproduto");

// The product's serial flag in the current company: "T", "F", or empty when
// the company has no such product.
QString SerialDoProduto(const QString& Codigo) {
    // Without a connection the answer is the same as for an unknown product. A null flag in the
    // table reads as F, so an empty result means that no row was found.
    if (!Connection) return {};
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select coalesce(lpossui_serial_producao, 'F') from produtos "
                                       "where acodproduto = :acodproduto and acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
}

// A quantity as the messages write it: 1, 2, 1,5.
QString Numero(double Valor) { return FloatToStr(Valor); }

// Rows are neither inserted nor deleted by hand; Down and Tab post the row
// being typed and stop at the last row.
class TTeclasSeriais : public QObject {
public:
    // The grid is the parent, so the filter is destroyed with it. The dataset is held by reference
    // and must outlive the grid.
    TTeclasSeriais(TDBGrid* Grade, TDataSet& Dados) : QObject(Grade), FDados(Dados) {
        Grade->installEventFilter(this);
    }
    // Returning true swallows the key and false lets the grid handle it. Insert and Ctrl+Delete
    // are swallowed because the rows must match the items' units.
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(E);
        if (tecla->key() == Qt::Key_Insert) return true;
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier)) return true;
        // Shift+Tab reaches Qt as Key_Backtab, so moving backwards is not affected.
        if (tecla->key() != Qt::Key_Down && tecla->key() != Qt::Key_Tab) return false;
        // When the row cannot be posted, for example because of a repeated serial, the key is
        // swallowed and the cursor stays on the row to be corrected.
        if (!Guard([this] { FDados.CheckBrowseMode(); })) return true;
        // On the last row, such as 3 of 3, the key is swallowed, because moving down past the end
        // would make a grid append a new row.
        return FDados.IsEmpty() || FDados.RecNo() >= FDados.RecordCount();
    }

private:
    TDataSet& FDados;
};

}  // namespace fmCustomEmiNotaFiscalSeriais_impl

using namespace fmCustomEmiNotaFiscalSeriais_impl;

void TfrmCustomEmiNotaFiscal::CriarComponentesSeriais() {
    auto* ser = qobject_cast<QVBoxLayout*>(tsSeriais->layout());
    // Without a vertical layout on the tab nothing below is created: no button, no columns and no
    // key filter.
    if (!ser) return;
    btnPesquisarSeriais = new QToolButton(tsSeriais);
    btnPesquisarSeriais->setObjectName(QStringLiteral("btnPesquisarSeriais"));
    btnPesquisarSeriais->setText(QStringLiteral("Pesquisar Produtos Serializados"));
    btnPesquisarSeriais->setToolTip(QStringLiteral("Clique aqui para pesquisar os produtos serializados"));
    btnPesquisarSeriais->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Ligar(btnPesquisarSeriais, &QToolButton::clicked, this, [this] { MontarSeriaisProducao(); });
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnPesquisarSeriais);
    barra->addStretch(1);
    ser->insertLayout(0, barra);
    dbgSeriais->Columns().Add(QStringLiteral("ACODPRODUTO"), QString::fromUtf8("Código")).SetWidth(110);
    dbgSeriais->Columns().Add(QStringLiteral("AREFERENCIA"), QString::fromUtf8("Referência")).SetWidth(200);
    dbgSeriais->Columns().Add(QStringLiteral("SERIAL"), QString::fromUtf8("Número Serial Utilizado")).SetWidth(200);
    // The indexes follow the order of the Add calls above: product and reference are fixed by the
    // items, and the serial is left open to typing.
    dbgSeriais->Columns()[0].SetReadOnly(true);
    dbgSeriais->Columns()[1].SetReadOnly(true);
    new TTeclasSeriais(dbgSeriais, cdsSeriaisProducao);
}

// The checks sit on the fields, so a wrong value is refused as it is entered. They cover a single
// row; comparison with the items and with the stored serials waits for ValidarSeriaisProducao.
void TfrmCustomEmiNotaFiscal::LigarEventosSeriais() {
    if (TField* f = cdsSeriaisProducao.FindField(QStringLiteral("ACODPRODUTO")))
        f->OnValidate = [](TField& Campo) {
            const QString codigo = Campo.AsString();
            if (codigo.trimmed().isEmpty()) return;
            const QString serial = SerialDoProduto(codigo);
            // The empty answer and F are kept apart to give different messages: an unknown product
            // and a product without serials.
            if (serial.isEmpty())
                throw uQD_Classes::EValidationError(QString::fromUtf8("Produto (%1) não encontrado ").arg(codigo));
            if (serial != QStringLiteral("T"))
                throw uQD_Classes::EValidationError(
                    QString::fromUtf8("Produto (%1) não cadastrado como possuidor de serial").arg(codigo));
        };
    if (TField* f = cdsSeriaisProducao.FindField(QStringLiteral("SERIAL")))
        f->OnValidate = [this](TField& Campo) {
            const QString serial = Campo.AsString();
            // A blank is allowed while typing, and MontarSeriaisProducao creates rows without a
            // serial. Without this test, two empty rows could count as repeated.
            if (serial.trimmed().isEmpty()) return;
            // The other rows on a cursor of their own: the row being typed stays.
            TClientDataSet outras;
            outras.CloneCursor(cdsSeriaisProducao, true);
            // The row being edited is left out by its position, or its own stored value could be
            // taken for a duplicate. The comparison ignores the product, so two products cannot
            // share a serial in the list.
            const int atual = cdsSeriaisProducao.RecNo();
            for (outras.First(); !outras.Eof(); outras.Next())
                if (outras.RecNo() != atual && outras.FieldByName(QStringLiteral("SERIAL")).AsString() == serial)
                    throw uQD_Classes::EValidationError(QStringLiteral("Serial (%1) repetido").arg(serial));
        };
    // Profile 4 shows the tab on a sale note type; the list's first row
    // is the new note's type, and the tab is set once per form.
    const bool mostrar = Config && Config->GetCodCliente() == 4 && FTiposNota && !FTiposNota->IsEmpty() &&
                         FTiposNota->GetFieldValue(QStringLiteral("ATIPO")).toString() == QStringLiteral("01");
    PageControl1->setTabVisible(PageControl1->indexOf(tsSeriais), mostrar);
}

// Decides by the type of the note itself, whereas the tab's visibility above was decided from the
// first row of the type list.
bool TfrmCustomEmiNotaFiscal::UsaSeriaisProducao() const {
    return Config && Config->GetCodCliente() == 4 &&
           cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString() == QStringLiteral("01");
}

// Rebuilds the list from scratch, so serials already typed are discarded. An item being edited is
// posted first, so that its quantity counts.
void TfrmCustomEmiNotaFiscal::MontarSeriaisProducao() {
    cdsItens.CheckBrowseMode();
    cdsSeriaisProducao.DisableControls();
    // Turns the grid's updates back on even if a lookup or a post throws on the way.
    auto religar = qScopeGuard([this] { cdsSeriaisProducao.EnableControls(); });
    cdsSeriaisProducao.EmptyDataSet();
    TClientDataSet itens;
    // The clone has a cursor of its own, so the user's position in the items does not move.
    itens.CloneCursor(cdsItens, true);
    QHash<QString, bool> temSerial;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        // The flag is remembered per product, so a product on several items costs one query.
        if (!temSerial.contains(codigo)) temSerial.insert(codigo, SerialDoProduto(codigo) == QStringLiteral("T"));
        // The quantity is cut to whole units: 3 gives three rows, and a quantity below 1 gives
        // none.
        const int unidades = int(itens.FieldByName(QStringLiteral("nqtde")).AsFloat());
        if (!temSerial.value(codigo) || unidades <= 0) continue;
        // SERIAL is left empty in each row, to be typed or searched afterwards.
        for (int i = 0; i < unidades; ++i) {
            cdsSeriaisProducao.Append();
            cdsSeriaisProducao.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(codigo);
            cdsSeriaisProducao.FieldByName(QStringLiteral("AREFERENCIA"))
                .SetAsString(itens.FieldByName(QStringLiteral("areferencia")).AsString());
            cdsSeriaisProducao.Post();
        }
    }
    // Appending leaves the cursor on the last row; typing is to start at the first.
    cdsSeriaisProducao.First();
}

void TfrmCustomEmiNotaFiscal::PesquisarSerialProducao() {
    IBundlePtr dados;
    const QString produto = cdsSeriaisProducao.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
    // The product of the current row limits the search. A cancelled search changes nothing, and an
    // empty list has no row to receive the serial.
    if (!TfrmDlgPesquisaSeriaisProducao::Pesquisar(produto, dados) || cdsSeriaisProducao.IsEmpty()) return;
    // The row is left in edit state after the serial is written; ValidarSeriaisProducao, or Down
    // or Tab in the grid, posts it.
    if (cdsSeriaisProducao.State() != dsEdit && cdsSeriaisProducao.State() != dsInsert) cdsSeriaisProducao.Edit();
    cdsSeriaisProducao.FieldByName(QStringLiteral("SERIAL")).SetAsString(dados->GetString(QStringLiteral("serial")));
}

// Gathers the problems of three passes in the validation list before throwing, so the user sees
// them together and not one per attempt.
void TfrmCustomEmiNotaFiscal::ValidarSeriaisProducao() {
    memValidacoes->clear();
    // Posts the row still being typed; otherwise the check would miss its serial.
    cdsSeriaisProducao.CheckBrowseMode();
    int problemas = 0;
    auto problema = [&](const QString& Texto) {
        AdicionarValidacao(Texto);
        ++problemas;
    };
    TClientDataSet seriais;
    // The passes move over clones, so neither the serial grid nor the item grid changes position.
    seriais.CloneCursor(cdsSeriaisProducao, true);
    auto ser = [&](const char* Nome) { return seriais.FieldByName(QLatin1String(Nome)).AsString(); };

    // 1. Each serial exists for its product and is free.
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlSerial);
    for (seriais.First(); !seriais.Eof(); seriais.Next()) {
        // The same query is reused for each row, so it must be closed before its parameters change
        // and opened again.
        q->Close();
        q->Params().ParamByName(QStringLiteral("serial")).SetAsString(ser("SERIAL"));
        q->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(ser("ACODPRODUTO"));
        q->Open();
        // A row with no serial also finds nothing in the table, so the blank is told apart here to
        // say that it is missing and not that it does not exist.
        if (q->IsEmpty()) {
            if (ser("SERIAL").trimmed().isEmpty())
                problema(QString::fromUtf8("Erro: Está faltando lançar o serial para o produto %1").arg(ser("ACODPRODUTO")));
            else
                problema(QString::fromUtf8("Erro: O Serial do produto %1 não existe: %2")
                             .arg(ser("ACODPRODUTO"), ser("SERIAL")));
        } else if (q->GetFieldValue(QStringLiteral("utilizado")).toString() == QStringLiteral("T")) {
            problema(QString::fromUtf8("Erro: Produto/Serial já utilizado: %1-%2").arg(ser("ACODPRODUTO"), ser("SERIAL")));
        }
    }

    // 2. Every unit of an item with serials has its row.
    QHash<QString, int> linhas;  // serial rows per product
    // A product not yet in the hash starts at 0, so the count needs no first insertion.
    for (seriais.First(); !seriais.Eof(); seriais.Next()) ++linhas[ser("ACODPRODUTO")];
    QHash<QString, double> quantidades;  // item quantity per product
    QHash<QString, bool> temSerial;
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double qtde = itens.FieldByName(QStringLiteral("nqtde")).AsFloat();
        // Summed before the serial flag is tested, because the third pass needs the quantity of
        // products without serials too.
        quantidades[codigo] += qtde;
        if (!temSerial.contains(codigo)) temSerial.insert(codigo, SerialDoProduto(codigo) == QStringLiteral("T"));
        if (!temSerial.value(codigo)) continue;
        const int n = linhas.value(codigo);
        if (n == 0) {
            // The tolerance copes with quantities held as double; here it just picks the singular
            // or the plural text.
            problema(std::fabs(qtde - 1) < 0.0001
                         ? QString::fromUtf8("O serial do produto %1 não foi lançado.").arg(codigo)
                         : QString::fromUtf8("Os seriais do produto %1 não foram lançados.").arg(codigo));
        } else if (qtde > n + 0.0001) {
            // With a quantity of 3 and one row, d is 2 and the plural message is used; with 2 and
            // one row, d is 1 and the singular one is.
            const double d = qtde - n;
            problema(std::fabs(d - 1) < 0.0001
                         ? QString::fromUtf8("Está faltando lançar %1 serial para o produto %2").arg(Numero(d), codigo)
                         : QString::fromUtf8("Está faltando lançar %1 seriais para o produto %2").arg(Numero(d), codigo));
        }
    }

    // 3. No more rows of a product than its items' units.
    seriais.First();
    // The inner loop does the moving from row to row, so the outer one has no Next of its own.
    while (!seriais.Eof()) {
        const QString codigo = ser("ACODPRODUTO");
        int c = 0;
        while (!seriais.Eof() && ser("ACODPRODUTO") == codigo) {
            ++c;
            seriais.Next();
        }
        // A product absent from the items gives 0, which is reported as serials without an item
        // rather than as an excess.
        const double q = quantidades.value(codigo);
        if (std::fabs(q) < 0.0001) {
            problema(c == 1 ? QString::fromUtf8("Existe %1 serial lançado do produto %2 sem estar lançado nos ítens")
                                  .arg(c)
                                  .arg(codigo)
                            : QString::fromUtf8("Existem %1 seriais lançados do produto %2 sem estar lançado nos ítens")
                                  .arg(c)
                                  .arg(codigo));
        } else if (c > q + 0.0001) {
            // Three rows against a quantity of 2 give s = 1 and the singular message.
            const double s = c - q;
            problema(std::fabs(s - 1) < 0.0001
                         ? QString::fromUtf8("Existe %1 serial lançado a mais do produto %2").arg(Numero(s), codigo)
                         : QString::fromUtf8("Existem %1 seriais lançados a mais do produto %2").arg(Numero(s), codigo));
        }
    }

    if (problemas > 0) {
        // The tab with the messages is brought forward before the exception, whose text only
        // points to it.
        PageControl1->setCurrentWidget(tsValidacoes);
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Existe(m) produto(s) com seriais inválido(s). Veja a aba validações"));
    }
}

// Does no checking of its own: the rows and the note's id go straight to the save object, so the
// rows must already have passed ValidarSeriaisProducao.
void TfrmCustomEmiNotaFiscal::GravarSeriaisProducao(TClientDataSet& Seriais, int NotaId) {
    Gravacao().GravarSeriaisProducao(Seriais, NotaId);
}
