/*
 * Supplies what the person searches share: the read-only detail fields, the limits on the typed
 * text, and helpers that turn the chosen field and text into query conditions. Descendants refill
 * cboCampo, add to the grid of the detail area and call the helpers from their own MontarSQL.
 * There are two ways to build conditions: RestringirPorCodigoNomeApelido adds to Query1.Condicoes,
 * while FiltrarTiposEInativos replaces its content with a finished criteria. The fixed column
 * names use the alias "o", so a descendant must give its table that alias.
 */
#include "fmDlgPesquisaPessoa.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <System.h>
#include <SysUtils.h>
#include <uCriteriaImpl.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

TfrmDlgPesquisaPessoa::TfrmDlgPesquisaPessoa(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaPessoa"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome")});
    // Labels go in row 0 and edits in row 1, so a descendant can continue from row 2 or move these
    // widgets elsewhere.
    FGrade = new QGridLayout(AreaDetalhes());
    FGrade->setContentsMargins(0, 0, 0, 0);
    FGrade->setHorizontalSpacing(6);
    FGrade->setVerticalSpacing(2);
    // Left without a data field because the name of the code column differs by table; the
    // descendant binds it.
    edtCodigo = NovoDetalhe("edtCodigo", QString());
    edtCodigo->setFixedWidth(70);
    lblCodigo = new QLabel(QStringLiteral("Código:"), AreaDetalhes());
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    edtNome = NovoDetalhe("edtNome", QStringLiteral("ANOME"));
    lblNome = new QLabel(QStringLiteral("Nome:"), AreaDetalhes());
    lblNome->setObjectName(QStringLiteral("lblNome"));
    FGrade->addWidget(lblCodigo, 0, 0);
    FGrade->addWidget(lblNome, 0, 1);
    FGrade->addWidget(edtCodigo, 1, 0);
    FGrade->addWidget(edtNome, 1, 1);
    FGrade->setColumnStretch(1, 1);
}

// Clearing the accepted characters drops any extra ones a previous field allowed. A descendant
// with further numeric fields must adjust them after this call, as only CampoPorCodigo gets the
// digit limits here.
void TfrmDlgPesquisaPessoa::LimitarTexto(int MaxNome) {
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    edtWhat->SetOptions(porCodigo ? TFilterEditOptions(foNumeric) : (foAlpha | foNumeric | foChar));
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(porCodigo ? 10 : MaxNome);
}

void TfrmDlgPesquisaPessoa::RestringirSeDigitado(const QString& Parametro,
                                                 const std::function<QVariant(const QString&)>& Valor,
                                                 const QString& Condicao) {
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    // Parameter and condition are set together or not at all, so no condition refers to an unbound
    // parameter. Valor runs after the empty check, which keeps StrToInt64 from seeing an empty
    // text.
    DefinirParametro(Parametro, Valor(texto));
    Query1.Condicoes.Add(Condicao);
}

// The edit is a child of the detail area but is not yet in the grid; the caller places it.
TDBEdit* TfrmDlgPesquisaPessoa::NovoDetalhe(const char* Nome, const QString& Campo) {
    auto* edit = new TDBEdit(AreaDetalhes(), QString::fromLatin1(Nome));
    edit->SetReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->SetColor(QColor(192, 192, 192));
    edit->SetDataSource(&DataSource1);
    if (!Campo.isEmpty()) edit->SetDataField(Campo);
    return edit;
}

void TfrmDlgPesquisaPessoa::FormCreate() {
    TfrmDlgPesquisa::FormCreate();
    // A descendant that refills cboCampo has to keep the name at index 1 for this to select it.
    cboCampo->setCurrentIndex(CampoPorNome);
}

void TfrmDlgPesquisaPessoa::ValidarPesquisa() {
    TfrmDlgPesquisa::ValidarPesquisa();
    // Text made only of spaces counts as empty. Other fields may be searched with no text, which
    // then adds no text condition.
    if (cboCampo->currentIndex() == CampoPorCodigo && edtWhat->Text().trimmed().isEmpty()) {
        MostrarAviso(QStringLiteral("Digite o código a pesquisar"));
        Abort();
    }
}

void TfrmDlgPesquisaPessoa::edtWhatKeyPress(QChar& Key) {
    if (cboCampo->currentIndex() != CampoPorCodigo) return;
    const ushort c = Key.unicode();
    // Codes 1 to 31 let editing keys such as Backspace (8) and Enter (13) through. With the code
    // field, "5" (53) passes and "a" (97) is replaced by the null character.
    if ((c >= '0' && c <= '9') || (c >= 1 && c <= 31)) return;
    Key = QChar();
}

bool TfrmDlgPesquisaPessoa::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == edtWhat && Event->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(Event)->text();
        // Keys that produce no text, such as the arrows, go straight to the base class.
        if (texto.size() == 1) {
            // The handler gets a copy, so nulling it is the one change that counts; the original
            // event goes on unaltered otherwise. Returning true then keeps the discarded key from
            // reaching edtWhat.
            QChar tecla = texto[0];
            bool descartada = false;
            Guard([&] {
                edtWhatKeyPress(tecla);
                descartada = tecla.isNull();
            });
            if (descartada) {
                QApplication::beep();
                return true;
            }
        }
    }
    return TfrmDlgPesquisa::eventFilter(Watched, Event);
}

void TfrmDlgPesquisaPessoa::FiltrarTiposEInativos(const std::shared_ptr<ICriteria>& Criteria,
                                                  const IConfiguration& Opcoes,
                                                  std::span<const TTipoCadastroPesquisa> Tipos,
                                                  const QString& ColunaTipo, const QString& OpcaoInativos) {
    TRestricoesFactory restricoes;
    QStringList tipos;
    for (const auto& t : Tipos)
        if (Opcoes.GetBooleanDef(QString::fromLatin1(t.Opcao), false)) tipos << QString::fromLatin1(t.Codigo);
    // Of five kinds, F and B on gives a restriction to those two codes. None or all five on gives
    // no restriction, so rows whose kind is outside the list appear too.
    if (!tipos.isEmpty() && tipos.size() < int(Tipos.size()))
        Criteria->Add(restricoes.In(ColunaTipo, tipos, ftString));
    if (!Opcoes.GetBooleanDef(OpcaoInativos, false))
        Criteria->Add(restricoes.Eq(QStringLiteral("o.linativo"), QStringLiteral("F"), ftString));
    // Query1 outlives a single search, so the conditions of the previous one must go before the
    // new where text is added. That text is empty when there is no restriction at all, and is then
    // left out.
    Query1.Condicoes.Clear();
    const QString where = Criteria->GetWhere();
    if (!where.isEmpty()) Query1.Condicoes.Add(where);
}

// Adds to the conditions already in the query and does not clear them, so the caller clears first.
// True means the field was recognised, even if the text was empty and only the order was set.
bool TfrmDlgPesquisaPessoa::RestringirPorCodigoNomeApelido(const QString& ColunaCodigo) {
    const auto Numero = [](const QString& Texto) { return QVariant(StrToInt64(Texto)); };
    const auto Maiusculas = [](const QString& Texto) { return QVariant(TextoLike(Texto.toUpper())); };
    const auto Parecido = [](const QString& Texto) { return QVariant(TextoLike(Texto)); };
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            RestringirSeDigitado(QStringLiteral("codigo"), Numero, ColunaCodigo + QStringLiteral(" = :codigo"));
            OrdemAtual = ColunaCodigo;
            return true;
        case CampoPorNome:
            RestringirSeDigitado(QStringLiteral("nome"), Maiusculas, QStringLiteral("o.anome like :nome"));
            OrdemAtual = QStringLiteral("o.anome");
            return true;
        // Index 2, the place a descendant must give the nickname in cboCampo if it uses this
        // helper.
        case CampoPorNome + 1:
            RestringirSeDigitado(QStringLiteral("apelido"), Parecido, QStringLiteral("o.aapelido like :apelido"));
            OrdemAtual = QStringLiteral("o.aapelido");
            return true;
        default:
            return false;
    }
}
