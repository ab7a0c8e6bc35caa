/*
 * Builds the controls that report dialogs have in common and turns what the user entered into
 * report parameters. The builders give their widgets a Qt parent, which frees them, and return
 * them for the dialog to place or read. The readers either return a usable value or throw, so a
 * dialog that calls them first never starts a report on bad input. Check lists are filled with
 * every item marked, changed through MarcarPessoas by the pop-up menu, and read back as codes by
 * PessoasMarcadas.
 */
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <DB.h>
#include <Guard.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgParamRelPeriodo.h>
#include <QRCtrls.h>
#include <frPeriodo.h>
#include <repGenHeader.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uComissaoVendedorCorretorGerente.h>
#include <uResumoVendas.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Corpo must not have a layout yet, since Qt refuses a second one. Periodo is an output: the frame
// is created here and belongs to Corpo, and the caller adds its own rows to the returned layout.
QVBoxLayout* CorpoComPeriodo(QWidget& Corpo, TfmePeriodo*& Periodo) {
    auto* v = new QVBoxLayout(&Corpo);
    v->setContentsMargins(12, 8, 12, 4);
    Periodo = new TfmePeriodo(&Corpo);
    Periodo->setObjectName(QStringLiteral("fmePeriodo1"));
    v->addWidget(Periodo);
    return v;
}

// Having no logged user counts as having no right. It throws instead of returning a flag, so it
// must be called before the search opens.
void ExigirConsulta(const char* Direito) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QLatin1String(Direito)))
        throw Exception(QStringLiteral("Acesso negado"));
}

QToolButton* BotaoPesquisa(QWidget& Pai, const QString& Nome, const QString& Dica) {
    auto* b = new QToolButton(&Pai);
    b->setObjectName(Nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(Dica);
    return b;
}

QComboBox* CampoEscolha(QWidget& Pai, QGridLayout& Grade, int Linha, const char* Rotulo, const char* Nome,
                        std::initializer_list<const char*> Itens, int Colunas) {
    auto* c = new QComboBox(&Pai);
    c->setObjectName(QLatin1String(Nome));
    for (const char* i : Itens) c->addItem(QString::fromUtf8(i));
    Grade.addWidget(new QLabel(QString::fromUtf8(Rotulo), &Pai), Linha, 0);
    Grade.addWidget(c, Linha, 1, 1, Colunas);
    return c;
}

QListWidget* ListaDuasColunas(QWidget& Pai, const QString& Nome) {
    auto* l = new QListWidget(&Pai);
    l->setObjectName(Nome);
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setGridSize(QSize(180, 20));
    // Seven rows of 20 pixels plus 8 to spare make 148. The height decides where the list wraps,
    // so a lower one would break the columns earlier.
    l->setMinimumHeight(7 * 20 + 8);
    return l;
}

TztEdit* CampoDescricao(QWidget& Pai, const QString& Nome) {
    auto* e = new TztEdit(&Pai, Nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// A null from CodigoFiltro is refused before the registry is asked. Nome changes only on success,
// so after an error it still shows the previous name.
QVariant VendedorInformado(TztEdit& Codigo, TztEdit& Nome, const QString& Erro) {
    const QVariant codigo = uResumoVendas::CodigoFiltro(Codigo.Text());
    QString nome;
    if (codigo.isNull() || !TVendedores::ObterNome(codigo, nome)) {
        Codigo.setFocus();
        throw uAppCore::EValidationError(Erro);
    }
    Nome.SetText(nome);
    return codigo;
}

// Clearing first lets the combo be filled again without doubling its stations.
void PreencherEstacoes(QComboBox& Combo) {
    Combo.clear();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, nome_desc from estacoes where acodempresa = :empresa order by id"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    for (; !q->Eof(); q->Next())
        Combo.addItem(QStringLiteral("%1 - %2")
                          .arg(q->FieldByName(QStringLiteral("ID")).AsInteger())
                          .arg(q->FieldByName(QStringLiteral("NOME_DESC")).AsString().trimmed()),
                      q->FieldByName(QStringLiteral("ID")).AsInteger());
    q->Close();
    // This must follow the loop, because a combo selects its first item by itself when it is
    // filled from empty. Left at that, the report would be limited to the first station without
    // the user choosing it.
    Combo.setCurrentIndex(-1);
}

QComboBox* CampoEstacao(QWidget& Pai, QVBoxLayout& V, const QString& Rotulo) {
    auto* rotulo = new QLabel(Rotulo, &Pai);
    auto* combo = new QComboBox(&Pai);
    combo->setObjectName(QStringLiteral("dlcbEstacao"));
    rotulo->setBuddy(combo);
    PreencherEstacoes(*combo);
    V.addWidget(rotulo);
    V.addWidget(combo);
    return combo;
}

QVariant EstacaoEscolhida(const QComboBox& Combo) {
    return Combo.currentIndex() < 0 ? QVariant() : Combo.currentData();
}

// Missing dates are tested before reversed ones, as the comparison needs both. DataIni and DataFin
// are written only after every check, so the caller's values survive an error.
void LerPeriodo(TfmePeriodo& Periodo, TDateTime& DataIni, TDateTime& DataFin) {
    const QVariant ini = Periodo.GetDataInicial(), fin = Periodo.GetDataFinal();
    if (ini.isNull() || fin.isNull()) {
        Periodo.setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Informe o período do relatório."));
    }
    RecusarPeriodoInvertido(Periodo);
    DataIni = VarToDateTime(ini);
    DataFin = VarToDateTime(fin);
}

// A null Periodo is treated like one with no dates. Unlike LerPeriodo it has no frame to focus and
// does not compare the two dates.
void PeriodoInformado(const IPeriodoPtr& Periodo, TDateTime& DataIni, TDateTime& DataFin) {
    const QVariant ini = Periodo ? Periodo->GetDataInicial() : QVariant();
    const QVariant fin = Periodo ? Periodo->GetDataFinal() : QVariant();
    if (ini.isNull() || fin.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe o período do relatório."));
    DataIni = VarToDateTime(ini);
    DataFin = VarToDateTime(fin);
}

// With groups adding up to 20, 350 and 70, Zerar prints 20, 350 and 70, each footer on its own;
// without it the same expression prints the running sums 20, 370 and 440.
TQRExpr* SomaColuna(TQRBand& Banda, TDataSet& Dados, const char* Campo, qreal Left, qreal Top, qreal Width,
                    const QString& Mascara, bool Zerar) {
    TQRExpr* e = Banda.AddExpr(TQRAggregate::Sum(Dados, QLatin1String(Campo)), Left, Top, Width);
    e->Font = FonteRelatorio(10, true);
    e->Alignment = Qt::AlignRight;
    e->Mask = Mascara;
    e->ResetAfterPrint = Zerar;
    return e;
}

void LinhaPeriodo(TQRBand& Banda, qreal Largura, std::function<QString()> Texto) {
    Banda.Height = 17;
    TQRLabel* l = Banda.AddLabel(QString(), 0, 1, Largura);
    l->Font = FonteRelatorio(10);
    // The label is created empty and Texto is kept inside its handler, so whatever Texto captures
    // by reference must outlive the printing.
    l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
}

// Pessoas puts the code before " - " in each text, and PessoasMarcadas relies on that to get it
// back.
QListWidget* ListaPessoas(QWidget& Pai, const QString& Nome, const QString& Tipo) {
    return ListaMarcavel(Pai, Nome, uComissaoVendedorCorretorGerente::Pessoas(Tipo));
}

QListWidget* ListaMarcavel(QWidget& Pai, const QString& Nome, const QStringList& Itens, int LarguraItem) {
    auto* l = new QListWidget(&Pai);
    l->setObjectName(Nome);
    l->setFlow(QListView::LeftToRight);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setGridSize(QSize(LarguraItem, 20));
    for (const QString& p : Itens) {
        auto* item = new QListWidgetItem(p, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the box only for items that have a check state, so the flag alone would not
        // show it.
        item->setCheckState(Qt::Checked);
    }
    auto* menu = new QMenu(l);
    // Counts real entries only. The null text adds a separator and skips the increment, so
    // "Inverter Seleção" gets 2, the number MarcarPessoas expects. Each action captures the value
    // of its own turn.
    int comando = 0;
    for (const char* t : std::initializer_list<const char*>{"Marcar Todos", "Desmarcar Todos", nullptr, "Inverter Seleção"}) {
        if (!t) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(t));
        Ligar(a, &QAction::triggered, l, [l, comando] { MarcarPessoas(*l, comando); });
        ++comando;
    }
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scrolling view reports the click in viewport coordinates, so the viewport has to do the
    // mapping or the menu would open slightly off.
    Ligar(l, &QWidget::customContextMenuRequested, l,
          [l, menu](const QPoint& Onde) { menu->popup(l->viewport()->mapToGlobal(Onde)); });
    return l;
}

// Any command other than 0 or 2 unchecks. Inverting reads each item's state just before setting
// it, and a partly checked item counts as unchecked.
void MarcarPessoas(QListWidget& Lista, int Comando) {
    for (int i = 0; i < Lista.count(); ++i) {
        QListWidgetItem* item = Lista.item(i);
        const bool marcar = Comando == 0 || (Comando == 2 && item->checkState() != Qt::Checked);
        item->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    }
}

// "002 - BETO" gives "002", and a second " - " inside the name does no harm because only the first
// section is taken. With nothing checked the list is empty, and the caller decides what that
// means.
QStringList PessoasMarcadas(const QListWidget& Lista) {
    QStringList codigos;
    for (int i = 0; i < Lista.count(); ++i)
        if (Lista.item(i)->checkState() == Qt::Checked)
            codigos << Lista.item(i)->text().section(QStringLiteral(" - "), 0, 0);
    return codigos;
}
