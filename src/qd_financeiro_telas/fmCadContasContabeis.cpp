#include "fmCadContasContabeis.h"

#include "fmDlgPesquisarCICC.h"
#include "uCampoContaContabil.h"

#include <CustomEdit.h>
#include <IBQuery.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmContasContabeis.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaContasContabeis.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace fmCadContasContabeis_impl {

TztEdit* Leitura(QWidget* Pai, const char* Nome, int Largura) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(Largura);
    return e;
}

}  // namespace fmCadContasContabeis_impl

using namespace fmCadContasContabeis_impl;

TfrmCadContasContabeis::TfrmCadContasContabeis(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the form's children do.
TfrmCadContasContabeis::~TfrmCadContasContabeis() {
    DSDados.SetDataSet(nullptr);
    delete FContas;
}

void TfrmCadContasContabeis::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadContasContabeis"));
    SetCaption(QStringLiteral("Cadastro de Contas"));
    SetChavePrograma(QStringLiteral("CONT_CONTABEIS"));
    SetClientSize(980, 640);
    edtCodigo->SetMaxLength(20);
    edtCodigo->setFixedWidth(130);
    edtDescricao->SetDataField(QStringLiteral("NOME"));
    edtDescricao->SetMaxLength(80);
    edtDescricao->setFixedWidth(420);

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(16, 0, 16, 8);
    dvcbClassificacao = new TztDbValueCombobox(painel, QStringLiteral("dvcbClassificacao"));
    dvcbClassificacao->SetItems({QStringLiteral("Analítica (Recebe Lançamentos)"), QStringLiteral("Sintética (Totalizadora)")});
    dvcbClassificacao->SetValues({QStringLiteral("A"), QStringLiteral("S")});
    dvcbClassificacao->SetDataSource(&DSDados);
    dvcbClassificacao->SetDataField(QStringLiteral("CLASSIFICACAO"));
    dvcbTipo = new TztDbValueCombobox(painel, QStringLiteral("dvcbTipo"));
    dvcbTipo->SetItems({QStringLiteral("Crédito"), QStringLiteral("Débito")});
    dvcbTipo->SetValues({QStringLiteral("C"), QStringLiteral("D")});
    dvcbTipo->SetDataSource(&DSDados);
    dvcbTipo->SetDataField(QStringLiteral("TIPO"));
    edtCodContaMae = new TztEdit(painel, QStringLiteral("edtCodContaMae"));
    edtCodContaMae->SetMaxLength(20);
    edtCodContaMae->setFixedWidth(130);
    spdFindContaMae = NovoBotaoPesquisa(painel, "spdFindContaMae");
    edtNomeContaMae = Leitura(painel, "edtNomeContaMae", 420);
    edtCICC = new TztEdit(painel, QStringLiteral("edtCICC"));
    edtCICC->SetMaxLength(30);
    edtCICC->setFixedWidth(130);
    spdFindCICC = NovoBotaoPesquisa(painel, "spdFindCICC");
    edtDescrCICC = Leitura(painel, "edtDescrCICC", 420);
    edtCodContaFiltro = new TztEdit(painel, QStringLiteral("edtCodContaFiltro"));
    edtCodContaFiltro->SetMaxLength(20);
    edtCodContaFiltro->setFixedWidth(130);
    spdFiltro = NovoBotaoPesquisa(painel, "spdFiltro");
    spdFiltro->setToolTip(QStringLiteral("Filtrar"));
    vstContas = new QTreeWidget(painel);
    vstContas->setObjectName(QStringLiteral("vstContas"));
    vstContas->setHeaderLabels(
        {QStringLiteral("Codigo"), QStringLiteral("Descrição "), QStringLiteral("Classificação"), QStringLiteral("Tipo")});
    vstContas->setColumnWidth(colCodigo, 200);
    vstContas->setColumnWidth(colDescricao, 360);
    vstContas->setColumnWidth(colClassificacao, 110);
    vstContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vstContas->setMinimumHeight(270);

    g->addWidget(new QLabel(QStringLiteral("Classificação"), painel), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Tipo"), painel), 0, 2);
    g->addWidget(dvcbClassificacao, 1, 0, 1, 2);
    g->addWidget(dvcbTipo, 1, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Conta-mãe"), painel), 2, 0, 1, 3);
    g->addWidget(edtCodContaMae, 3, 0);
    g->addWidget(spdFindContaMae, 3, 1);
    g->addWidget(edtNomeContaMae, 3, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Código CICC"), painel), 4, 0, 1, 3);
    g->addWidget(edtCICC, 5, 0);
    g->addWidget(spdFindCICC, 5, 1);
    g->addWidget(edtDescrCICC, 5, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Filtrar pela Conta:"), painel), 6, 0, 1, 3);
    g->addWidget(edtCodContaFiltro, 7, 0);
    g->addWidget(spdFiltro, 7, 1);
    g->addWidget(vstContas, 8, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(8, 1);
    AdicionarAoCorpo(painel);

    Ligar(edtCodContaMae, &TztCustomEdit::Exit, this, &TfrmCadContasContabeis::edtCodContaMaeExit);
    Ligar(edtCICC, &TztCustomEdit::Exit, this, &TfrmCadContasContabeis::edtCICCExit);
    Ligar(edtCodContaMae, &QLineEdit::textEdited, this, &TfrmCadContasContabeis::EditarRegistro);
    Ligar(edtCICC, &QLineEdit::textEdited, this, &TfrmCadContasContabeis::EditarRegistro);
    Ligar(spdFindContaMae, &QToolButton::clicked, this, &TfrmCadContasContabeis::PesquisarContaMae);
    Ligar(spdFindCICC, &QToolButton::clicked, this, &TfrmCadContasContabeis::PesquisarCICC);
    Ligar(spdFiltro, &QToolButton::clicked, this, &TfrmCadContasContabeis::CarregarArvore);
    Ligar(vstContas, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* No, int) { vstContasDblClick(No); });
    Ligar(vstContas, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* Atual, QTreeWidgetItem* Anterior) {
        if (Anterior) Anterior->setForeground(colCodigo, QColor(Qt::blue));
        if (Atual) Atual->setForeground(colCodigo, QColor(Qt::red));
    });
}

void TfrmCadContasContabeis::FormCreate() {
    FContas = new TContasContabeis(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FContas);
    // The object keeps its rows in a transaction of its own that nothing
    // commits; here they are read and written in the form's session, which
    // each save commits (retaining).
    if (FSessao) {
        FSessao->StartTransaction();
        static_cast<TIBQuery&>(FContas->GetDataSet()).SetTransaction(&FSessao->GetTransaction());
    }
    FContas->FindByKey(QVariant());
    DSDados.SetDataSet(&FContas->GetDataSet());
    TfrmCad2Flds::FormCreate();
    CarregarArvore();
    if (vstContas->topLevelItemCount() > 0) edtCodigo->SetText(vstContas->topLevelItem(0)->text(colCodigo));
}

void TfrmCadContasContabeis::CarregarArvore() {
    vstContas->clear();
    const QString filtro = edtCodContaFiltro->Text().trimmed();
    IConsultaPtr Raizes = ConsultaContabil(
        QStringLiteral("SELECT conta_mae_id, ct.row_id, codigo, nome, codigo_cicc, classificacao, tipo FROM "
                       "contas_contabeis CT\n") +
        (filtro.isEmpty() ? QStringLiteral("WHERE conta_mae_id is null\n") : QStringLiteral("WHERE ct.codigo = :codigo\n")) +
        QStringLiteral("ORDER BY codigo"));
    if (!filtro.isEmpty()) Raizes->ParamByName(QStringLiteral("codigo")).SetAsString(filtro);
    Raizes->Open();
    for (Raizes->First(); !Raizes->Eof(); Raizes->Next()) {
        QTreeWidgetItem* no = NovoNo(nullptr, 0, Raizes->FieldByName(QStringLiteral("codigo")).AsString(),
                                     Raizes->FieldByName(QStringLiteral("nome")).AsString(),
                                     Raizes->FieldByName(QStringLiteral("classificacao")).AsString(),
                                     Raizes->FieldByName(QStringLiteral("tipo")).AsString());
        CarregarFilhos(*no, Raizes->FieldByName(QStringLiteral("row_id")).AsInteger(), 0);
    }
    vstContas->expandAll();
}

// The customers' and suppliers' own accounts ("C-" and "F-") are many and
// stay out of the tree.
void TfrmCadContasContabeis::CarregarFilhos(QTreeWidgetItem& No, int RowID, int Nivel) {
    IConsultaPtr Filhos = ConsultaContabil(
        QStringLiteral("SELECT conta_mae_id,  ct.row_id, codigo, nome FROM contas_contabeis CT\n"
                       "where conta_mae_id = :conta_mae\nand nome not like 'C-%'\nand nome not like 'F-%'\n"
                       "order by conta_mae_id,  ct.codigo"));
    Filhos->ParamByName(QStringLiteral("conta_mae")).SetAsInteger(RowID);
    Filhos->Open();
    IConsultaPtr Filho = ConsultaContabil(
        QStringLiteral("SELECT codigo, nome, codigo_cicc, classificacao, tipo\nFROM contas_contabeis CT \n"
                       "WHERE ct.row_id = :pContaFilha\nand nome not like 'C-%'\nand nome not like 'F-%'"));
    for (Filhos->First(); !Filhos->Eof(); Filhos->Next()) {
        const int id = Filhos->FieldByName(QStringLiteral("row_id")).AsInteger();
        Filho->Close();
        Filho->ParamByName(QStringLiteral("pContaFilha")).SetAsInteger(id);
        Filho->Open();
        if (Filho->IsEmpty()) continue;
        QTreeWidgetItem* no = NovoNo(&No, Nivel + 1, Filho->FieldByName(QStringLiteral("codigo")).AsString(),
                                     Filho->FieldByName(QStringLiteral("nome")).AsString(),
                                     Filho->FieldByName(QStringLiteral("classificacao")).AsString(),
                                     Filho->FieldByName(QStringLiteral("tipo")).AsString());
        CarregarFilhos(*no, id, Nivel + 1);
    }
}

QTreeWidgetItem* TfrmCadContasContabeis::NovoNo(QTreeWidgetItem* Pai, int Nivel, const QString& Codigo,
                                                const QString& Nome, const QString& Classificacao,
                                                const QString& Tipo) {
    auto* no = Pai ? new QTreeWidgetItem(Pai) : new QTreeWidgetItem(vstContas);
    no->setText(colCodigo, Codigo);
    no->setText(colDescricao, Nome);
    no->setText(colClassificacao, Classificacao == u"S" ? QStringLiteral("Sintética") : QStringLiteral("Analítica"));
    no->setText(colTipo, Tipo == u"D" ? QStringLiteral("Débito") : QStringLiteral("Crédito"));
    no->setForeground(colCodigo, QColor(Qt::blue));
    QFont fonte = vstContas->font();
    fonte.setBold(Nivel <= 1);
    for (int c : {colCodigo, colDescricao, colClassificacao}) no->setFont(c, fonte);
    // An account with postings can no longer change its nature.
    if (TContasContabeis::ContaTemLancamentos(Codigo)) {
        QFont negrito = vstContas->font();
        negrito.setBold(true);
        no->setFont(colTipo, negrito);
        no->setForeground(colTipo, QColor(128, 128, 0));
    }
    return no;
}

void TfrmCadContasContabeis::vstContasDblClick(QTreeWidgetItem* No) {
    if (!No) return;
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(No->text(colCodigo));
    edtCodigoExit();
}

void TfrmCadContasContabeis::ExigirConsulta() const {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadContasContabeis::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
    dvcbTipo->setEnabled(!FContas->TemLancamentos());
    MostrarMaeECICC();
}

void TfrmCadContasContabeis::MostrarMaeECICC() {
    const bool temConta = !FContas->IsEmpty();
    const QString codigo = temConta ? FContas->GetCodigo() : QString();
    edtCodContaMae->SetText(temConta ? TContasContabeis::ObterCodigoMae(codigo) : QString());
    edtNomeContaMae->SetText(edtCodContaMae->Text().isEmpty() ? QString()
                                                               : TContasContabeis::ObterNome(edtCodContaMae->Text()));
    edtCICC->SetText(temConta ? FContas->GetCodigoCICC().trimmed() : QString());
    edtDescrCICC->SetText(edtCICC->Text().isEmpty() ? QString() : TContasContabeis::ObterDescricaoCICC(edtCICC->Text()));
}

void TfrmCadContasContabeis::LimparMaeECICC() {
    for (TztEdit* e : {edtCodContaMae, edtNomeContaMae, edtCICC, edtDescrCICC}) e->SetText(QString());
}

void TfrmCadContasContabeis::EditarRegistro() {
    TDataSet* ds = DadosVinculados();
    if (ds && ds->Active() && !ds->IsEmpty() && !EmEdicao(*ds)) ds->Edit();
}

void TfrmCadContasContabeis::edtCodContaMaeExit() {
    const QString mae = edtCodContaMae->Text().trimmed();
    if (mae.isEmpty()) {
        edtNomeContaMae->SetText(QString());
        return;
    }
    const QString codigo = edtCodigo->Text().trimmed();
    const auto recusar = [this](const QString& Mensagem) {
        edtCodContaMae->SetText(QString());
        edtNomeContaMae->SetText(QString());
        throw uAppCore::EValidationError(Mensagem);
    };
    if (mae == codigo) recusar(QStringLiteral("O código da Conta-mãe está igual ao código principal"));
    if (TContasContabeis::EhContaDescendente(codigo, mae))
        recusar(QStringLiteral("O código da conta-mãe não pode ser conta-filho na hieraquia do código"));
    if (TContasContabeis::ObterRowID(mae) == -1) {
        edtCodContaMae->SetText(QString());
        edtNomeContaMae->SetText(QString());
        MostrarInformacao(QStringLiteral("Conta-mãe não encontrada"));
        return;
    }
    edtNomeContaMae->SetText(TContasContabeis::ObterNome(mae));
}

void TfrmCadContasContabeis::edtCICCExit() {
    const QString cicc = edtCICC->Text().trimmed();
    const QString descricao = cicc.isEmpty() ? QString() : TContasContabeis::ObterDescricaoCICC(cicc);
    edtDescrCICC->SetText(descricao);
    if (cicc.isEmpty() || !descricao.isEmpty()) return;
    edtCICC->SetText(QString());
    MostrarInformacao(QStringLiteral("Código CICC inválido"));
}

void TfrmCadContasContabeis::Pesquisar() {
    ExigirConsulta();
    IBundlePtr dados;
    if (!TfrmDlgPesquisaContasContabeis::Pesquisar(dados) || !dados) return;
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodigoExit();
}

void TfrmCadContasContabeis::PesquisarContaMae() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, QStringLiteral("ExibirCtasAnaliticas=False"),
                                                             true) ||
        !dados)
        return;
    EditarRegistro();
    edtCodContaMae->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodContaMaeExit();
}

void TfrmCadContasContabeis::PesquisarCICC() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisarCICC::Pesquisar(dados) || !dados) return;
    EditarRegistro();
    edtCICC->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescrCICC->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmCadContasContabeis::Incluir() {
    TfrmCad2Flds::Incluir();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    LimparMaeECICC();
    dvcbTipo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadContasContabeis::Recusar(QWidget* Campo, const QString& Mensagem) {
    MostrarInformacao(Mensagem);
    Campo->setFocus(Qt::OtherFocusReason);
    Abort();
}

void TfrmCadContasContabeis::Gravar() {
    TDataSet& ds = *DadosVinculados();
    const bool nova = IncluindoRegistro();
    const QString codigo = edtCodigo->Text().trimmed();
    const QString mae = edtCodContaMae->Text().trimmed();
    const QString cicc = edtCICC->Text().trimmed();
    if (codigo.isEmpty()) Recusar(edtCodigo, QStringLiteral("Defina um código"));
    if (edtDescricao->text().trimmed().isEmpty()) Recusar(edtDescricao, QStringLiteral("Defina uma descrição"));
    if (dvcbClassificacao->currentIndex() < 0)
        Recusar(dvcbClassificacao, QStringLiteral("Escolha uma classificação"));
    if (dvcbTipo->currentIndex() < 0) Recusar(dvcbTipo, QStringLiteral("Escolha um tipo"));
    if (!cicc.isEmpty() && TContasContabeis::ObterDescricaoCICC(cicc).isEmpty())
        Recusar(edtCICC, QStringLiteral("Codigo CICC inexistente"));
    const int maeID = mae.isEmpty() ? -1 : TContasContabeis::ObterRowID(mae);
    if (!mae.isEmpty() && maeID == -1) Recusar(edtCodContaMae, QStringLiteral("Conta-mãe não encontrada"));
    if (!mae.isEmpty() && mae == codigo) {
        edtCodContaMae->SetText(QString());
        edtNomeContaMae->SetText(QString());
        MostrarAviso(QStringLiteral("Conta e Conta-mãe estão iguais"));
        edtCodContaMae->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    // A parent below the account would close a loop in the tree.
    if (!nova && !mae.isEmpty() && TContasContabeis::EhContaDescendente(codigo, mae))
        Recusar(edtCodContaMae,
                QStringLiteral("O código da conta-mãe não pode ser conta-filho na hieraquia do código"));
    if (nova && TContasContabeis::ObterRowID(codigo) != -1) Recusar(edtCodigo, QStringLiteral("Conta já cadastrada"));
    ExigirDireitoDeGravar();
    if (!EmEdicao(ds)) ds.Edit();
    if (nova) {
        ds.FieldByName(QStringLiteral("codigo")).SetAsString(codigo);
        ds.FieldByName(QStringLiteral("dt_abertura")).SetAsDateTime(Date());
    }
    // The boxes write their field only when the user picks; what they show is what is saved.
    ds.FieldByName(QStringLiteral("classificacao"))
        .SetAsString(dvcbClassificacao->Values().value(dvcbClassificacao->currentIndex()));
    ds.FieldByName(QStringLiteral("tipo")).SetAsString(dvcbTipo->Values().value(dvcbTipo->currentIndex()));
    ds.FieldByName(QStringLiteral("conta_mae_id")).SetValue(maeID == -1 ? QVariant() : QVariant(maeID));
    ds.FieldByName(QStringLiteral("codigo_cicc")).SetValue(cicc.isEmpty() ? QVariant() : QVariant(cicc));
    TfrmCad2Flds::Gravar();
    FContas->FindByKey(codigo);
    edtCodigo->SetText(codigo);
    MostrarMaeECICC();
    CarregarArvore();
}

void TfrmCadContasContabeis::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    TfrmCad2Flds::Excluir();
    if (edtCodigo->Text().trimmed().isEmpty()) LimparMaeECICC();
    CarregarArvore();
}

void TfrmCadContasContabeis::Cancelar() {
    TfrmCad2Flds::Cancelar();
    MostrarMaeECICC();
}

void TfrmCadContasContabeis::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* foco = ActiveControl();
        if (foco == edtCodContaMae || foco == edtCICC) {
            Key = 0;
            foco == edtCICC ? PesquisarCICC() : PesquisarContaMae();
            return;
        }
    }
    if ((Key == VK_RETURN) && Shift == 0 && ActiveControl() == edtCodContaFiltro) {
        Key = 0;
        CarregarArvore();
        return;
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}
