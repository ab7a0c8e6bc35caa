#include "fmLanSolicitacaoTroca.h"

#include "fmDlgPesquisaSolicitacoesTroca.h"

#include <ActnList.h>
#include <StdCtrls.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaProduto.h>

#include <CustomEdit.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uSolicitacaoTroca.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace fmLanSolicitacaoTroca_impl {

// A read of the screen: one row's first column, "" when none.
QString Ler(const QString& Sql, const QString& Parametro, const QVariant& Valor) {
    TDBContext c = TDBContext::Compartilhado();
    TIBSQL q;
    q.SetDatabase(c.Database);
    q.SetTransaction(c.Transaction);
    q.SQL().SetText(Sql);
    q.ParamByName(Parametro).SetValue(Valor);
    q.ExecQuery();
    return q.Eof() ? QString() : q.Fields()[0].AsString();
}

double Quantidade(const QString& Texto) {
    bool ok = false;
    const double q = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(Texto.trimmed(), &ok);
    return ok ? q : Texto.trimmed().toDouble();
}

}  // namespace fmLanSolicitacaoTroca_impl

using namespace fmLanSolicitacaoTroca_impl;

TfrmLanSolicitacaoTroca::TfrmLanSolicitacaoTroca(QWidget* Owner) : TfrmToolBarForm(Owner) { CriarComponentes(); }

TfrmLanSolicitacaoTroca::~TfrmLanSolicitacaoTroca() {
    DSDados.SetDataSet(nullptr);
    DSItems.SetDataSet(nullptr);
}

void TfrmLanSolicitacaoTroca::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanSolicitacaoTroca"));
    SetCaption(QString::fromUtf8("Lançamento de Solicitação de Troca/Devolução"));
    SetChavePrograma(QStringLiteral("LAN_SOLIC_TROCA"));
    SetClientSize(900, 600);
    TFieldDefs& h = cdsDados.FieldDefs();
    h.Add(QStringLiteral("TIPO"), ftString, 1);
    h.Add(QStringLiteral("MOTIVO"), ftString, 2);
    h.Add(QStringLiteral("STATUS"), ftString, 20);
    h.Add(QStringLiteral("CLIENTE_ID"), ftInteger);
    h.Add(QStringLiteral("NOME_CLIENTE"), ftString, 60);
    h.Add(QStringLiteral("NOTA_VENDA_ID"), ftInteger);
    h.Add(QStringLiteral("OBSERVACOES"), ftString, 1000);
    h.Add(QStringLiteral("DH_LANC"), ftDateTime);
    TFieldDefs& i = cdsItems.FieldDefs();
    i.Add(QStringLiteral("ITEM_ID"), ftInteger);
    i.Add(QStringLiteral("ACODPRODUTO"), ftString, 14);
    i.Add(QStringLiteral("ADESCRICAO"), ftString, 60);
    i.Add(QStringLiteral("QTDE"), ftFloat);
    i.Add(QStringLiteral("UN"), ftString, 6);
    cdsDados.CreateDataSet();
    cdsItems.CreateDataSet();
    DSDados.SetDataSet(&cdsDados);
    DSItems.SetDataSet(&cdsItems);

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(12, 8, 12, 8);
    const auto rotulo = [painel](const QString& T) { return new QLabel(T, painel); };
    const auto campo = [this, painel](const char* Nome, const char* Campo, int Largura, bool SoLeitura = false) {
        auto* e = new TDBEdit(painel, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        if (Largura) e->setFixedWidth(Largura);
        if (SoLeitura) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    edtNumSolicitacao = new TztEdit(painel, QStringLiteral("edtNumSolicitacao"));
    edtNumSolicitacao->SetOptions(foNumeric);
    edtNumSolicitacao->SetMaxLength(10);
    edtNumSolicitacao->setFixedWidth(90);
    cboTipo = new TztDbValueCombobox(painel, QStringLiteral("cboTipo"));
    cboTipo->SetItems({QString::fromUtf8("DEVOLUÇÃO"), QStringLiteral("TROCA")});
    cboTipo->SetValues({QStringLiteral("D"), QStringLiteral("T")});
    cboTipo->SetDataSource(&DSDados);
    cboTipo->SetDataField(QStringLiteral("TIPO"));
    cboMotivo = new TztDbValueCombobox(painel, QStringLiteral("cboMotivo"));
    QStringList motivos;
    for (const QString& m : TSolicitacaoTroca::Motivos()) motivos << TSolicitacaoTroca::DescricaoMotivo(m).toUpper();
    cboMotivo->SetItems(motivos);
    cboMotivo->SetValues(TSolicitacaoTroca::Motivos());
    cboMotivo->SetDataSource(&DSDados);
    cboMotivo->SetDataField(QStringLiteral("MOTIVO"));
    edtCliente = campo("edtCliente", "CLIENTE_ID", 80);
    edtNomeCliente = campo("edtNomeCliente", "NOME_CLIENTE", 0, true);
    edtNotaVenda = campo("edtNotaVenda", "NOTA_VENDA_ID", 80);
    edtNotaVenda->setToolTip(QStringLiteral("A nota de venda dos produtos, quando o cliente a trouxer"));
    edtDataHoraLanc = campo("edtDataHoraLanc", "DH_LANC", 150, true);
    edtStatus = campo("edtStatus", "STATUS", 130, true);
    memObservacoes = new TDBMemo(painel);
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    memObservacoes->setFixedHeight(60);

    g->addWidget(rotulo(QStringLiteral("Número")), 0, 0);
    g->addWidget(rotulo(QStringLiteral("Tipo")), 0, 1);
    g->addWidget(rotulo(QStringLiteral("Motivo")), 0, 2);
    g->addWidget(rotulo(QStringLiteral("Data/Hora Lanç.")), 0, 3);
    g->addWidget(rotulo(QStringLiteral("Status")), 0, 4);
    auto busca = [painel](const char* Nome, const QString& Dica) {
        auto* b = new TSpeedButton(painel, QLatin1String(Nome));
        b->SetFlat(true);
        b->setToolTip(Dica);
        return b;
    };
    spdFindSolicitacao = busca("spdFindSolicitacao", QStringLiteral("Pesquisar solicitação (F3)"));
    spdFindCliente = busca("spdFindCliente", QStringLiteral("Pesquisar cliente (F3)"));
    spdFindProduto = busca("spdFindProduto", QStringLiteral("Pesquisar produto (F3)"));
    auto comBusca = [](QWidget* Campo, QWidget* Botao) {
        auto* l = new QHBoxLayout;
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        l->addWidget(Campo);
        l->addWidget(Botao);
        return l;
    };
    g->addLayout(comBusca(edtNumSolicitacao, spdFindSolicitacao), 1, 0);
    g->addWidget(cboTipo, 1, 1);
    g->addWidget(cboMotivo, 1, 2);
    g->addWidget(edtDataHoraLanc, 1, 3);
    g->addWidget(edtStatus, 1, 4);
    g->addWidget(rotulo(QStringLiteral("Cliente")), 2, 0);
    g->addWidget(rotulo(QStringLiteral("Nome")), 2, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Nota de venda")), 2, 4);
    g->addLayout(comBusca(edtCliente, spdFindCliente), 3, 0);
    g->addWidget(edtNomeCliente, 3, 1, 1, 3);
    g->addWidget(edtNotaVenda, 3, 4);
    g->addWidget(rotulo(QStringLiteral("Observações")), 4, 0, 1, 5);
    g->addWidget(memObservacoes, 5, 0, 1, 5);

    auto* produto = new QHBoxLayout;
    edtCodigoProduto = new TztEdit(painel, QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->SetMaxLength(14);
    edtCodigoProduto->setFixedWidth(110);
    edtDescricao = new TztEdit(painel, QStringLiteral("edtDescricao"));
    edtDescricao->setReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    edtQtde = new TztEdit(painel, QStringLiteral("edtQtde"));
    edtQtde->setFixedWidth(80);
    edtUnidade = new TztEdit(painel, QStringLiteral("edtUnidade"));
    edtUnidade->setReadOnly(true);
    edtUnidade->setFocusPolicy(Qt::NoFocus);
    edtUnidade->setFixedWidth(50);
    btnLancar = new QPushButton(QStringLiteral("Lançar"), painel);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    btnLancar->setEnabled(false);
    produto->addWidget(rotulo(QStringLiteral("Produto")));
    produto->addWidget(edtCodigoProduto);
    produto->addWidget(spdFindProduto);
    produto->addWidget(edtDescricao, 1);
    produto->addWidget(rotulo(QStringLiteral("Qtde")));
    produto->addWidget(edtQtde);
    produto->addWidget(edtUnidade);
    produto->addWidget(btnLancar);
    g->addLayout(produto, 6, 0, 1, 5);
    dbgItems = new TztDBGrid(painel, QStringLiteral("dbgItems"));
    dbgItems->SetDataSource(&DSItems);
    TColumns& colunas = dbgItems->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ITEM_ID"), QStringLiteral("No. Item")).SetWidth(70);
    colunas.Add(QStringLiteral("ACODPRODUTO"), QStringLiteral("Código")).SetWidth(110);
    colunas.Add(QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição")).SetWidth(420);
    colunas.Add(QStringLiteral("QTDE"), QStringLiteral("Quant")).SetWidth(90);
    colunas.Add(QStringLiteral("UN"), QStringLiteral("Un")).SetWidth(50);
    g->addWidget(dbgItems, 7, 0, 1, 5);
    g->setRowStretch(7, 1);
    g->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);

    Ligar(edtNumSolicitacao, &TztCustomEdit::Exit, this, [this] { CarregarNumero(); });
    Ligar(edtCodigoProduto, &TztCustomEdit::Exit, this, [this] { ProdutoDigitado(); });
    Ligar(btnLancar, &QPushButton::clicked, this, [this] { Lancar(); });
    Ligar(spdFindSolicitacao, &QToolButton::clicked, this, [this] { PesquisarSolicitacao(); });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
    cdsDados.FieldByName(QStringLiteral("CLIENTE_ID")).OnChange = [this](TField& F) { ClienteAlterado(F); };
    cdsItems.FieldByName(QStringLiteral("QTDE")).SetDisplayFormat(QStringLiteral("#,##0.000"));
    cdsItems.FieldByName(QStringLiteral("ITEM_ID")).SetDisplayFormat(QStringLiteral("000"));
    cdsDados.FieldByName(QStringLiteral("DH_LANC")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    // A line's change puts the request into edit, so that it is saved with it.
    cdsItems.BeforeInsert = [this](TDataSet&) {
        if (cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
    };
    cdsItems.BeforeDelete = cdsItems.BeforeInsert;
    cdsItems.BeforeEdit = cdsItems.BeforeInsert;
}

void TfrmLanSolicitacaoTroca::FormCreate() {
    TfrmToolBarForm::FormCreate();
    FSessao = Connection->NovaSessao();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    for (TSpeedButton* b : {spdFindSolicitacao, spdFindCliente, spdFindProduto}) b->SetGlyph(glifo);
    Limpar();
}

void TfrmLanSolicitacaoTroca::ClienteAlterado(TField& Campo) {
    TField& nome = cdsDados.FieldByName(QStringLiteral("NOME_CLIENTE"));
    if (Campo.IsNull()) {
        nome.Clear();
        return;
    }
    const QString n = Ler(QStringLiteral("select anome from cliente where acodcliente = :c"), QStringLiteral("c"),
                          Campo.AsInteger());
    if (n.isEmpty()) {
        nome.Clear();
        throw uAppCore::EValidationError(QStringLiteral("Cliente não cadastrado"));
    }
    nome.SetAsString(n);
}

void TfrmLanSolicitacaoTroca::Limpar() {
    cdsItems.EmptyDataSet();
    cdsDados.EmptyDataSet();
    FIncluindo = false;
    edtNumSolicitacao->setEnabled(true);
    edtNumSolicitacao->SetText(QString());
    LimparProduto();
}

void TfrmLanSolicitacaoTroca::LimparProduto() {
    edtCodigoProduto->SetText(QString());
    edtDescricao->SetText(QString());
    edtUnidade->SetText(QString());
    edtQtde->SetText(QStringLiteral("1"));
    btnLancar->setEnabled(false);
}

void TfrmLanSolicitacaoTroca::Incluir() {
    Limpar();
    const TSolicitacaoTroca nova = TSolicitacaoTroca::Nova();
    cdsDados.Append();
    cdsDados.FieldByName(QStringLiteral("TIPO")).SetAsString(nova.Tipo);
    cdsDados.FieldByName(QStringLiteral("STATUS")).SetAsString(TSolicitacaoTroca::DescricaoStatus(nova.Status));
    cdsDados.FieldByName(QStringLiteral("DH_LANC")).SetAsDateTime(nova.DhLanc);
    FIncluindo = true;
    edtNumSolicitacao->SetText(QStringLiteral("(Auto)"));
    edtNumSolicitacao->setEnabled(false);
    cboTipo->setFocus(Qt::OtherFocusReason);
}

void TfrmLanSolicitacaoTroca::CarregarNumero() {
    if (FIncluindo) return;
    const QString texto = edtNumSolicitacao->Text().trimmed();
    if (texto.isEmpty()) return;
    if (texto.toInt() == 0) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
        Incluir();
        return;
    }
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TSolicitacaoTroca s;
    if (!s.Carregar(texto.toInt(), FSessao->Contexto()) || s.Empresa != CodigoEmpresaAtual()) {
        MostrarAviso(QString::fromUtf8("Solicitação não encontrada"));
        edtNumSolicitacao->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    cdsItems.EmptyDataSet();
    cdsDados.EmptyDataSet();
    cdsDados.Append();
    cdsDados.FieldByName(QStringLiteral("TIPO")).SetAsString(s.Tipo);
    cdsDados.FieldByName(QStringLiteral("MOTIVO")).SetAsString(s.Motivo);
    cdsDados.FieldByName(QStringLiteral("STATUS")).SetAsString(TSolicitacaoTroca::DescricaoStatus(s.Status));
    cdsDados.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(s.ClienteId);
    if (s.NotaVendaId > 0) cdsDados.FieldByName(QStringLiteral("NOTA_VENDA_ID")).SetAsInteger(s.NotaVendaId);
    cdsDados.FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(s.Observacoes);
    cdsDados.FieldByName(QStringLiteral("DH_LANC")).SetAsDateTime(s.DhLanc);
    cdsDados.Post();
    for (const TItemSolicitacaoTroca& i : s.Itens) {
        cdsItems.Append();
        cdsItems.FieldByName(QStringLiteral("ITEM_ID")).SetAsInteger(i.ItemId);
        cdsItems.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(i.Produto);
        cdsItems.FieldByName(QStringLiteral("ADESCRICAO"))
            .SetAsString(Ler(QStringLiteral("select adescricao from produtos where acodproduto = :p and acodempresa = '%1'")
                                 .arg(CodigoEmpresaAtual().left(2)),
                             QStringLiteral("p"), i.Produto));
        cdsItems.FieldByName(QStringLiteral("QTDE")).SetAsFloat(i.Qtde);
        cdsItems.FieldByName(QStringLiteral("UN")).SetAsString(i.Un);
        cdsItems.Post();
    }
    cdsDados.MergeChangeLog();
    cdsItems.MergeChangeLog();
    edtNumSolicitacao->SetText(QStringLiteral("%1").arg(s.Id, 5, 10, QLatin1Char('0')));
    cboTipo->setEnabled(false);
    if (s.Status == QLatin1String("C") || s.Status == QLatin1String("B")) {
        MostrarAviso(s.Status == QLatin1String("C") ? QString::fromUtf8("Não é possivel alterar uma solicitação cancelada")
                                                    : QString::fromUtf8("Não é possivel alterar uma solicitação baixada"));
        edtNumSolicitacao->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmLanSolicitacaoTroca::ProdutoDigitado() {
    const QString codigo = edtCodigoProduto->Text().trimmed().toUpper();
    btnLancar->setEnabled(false);
    if (codigo.isEmpty()) return;
    TDBContext c = TDBContext::Compartilhado();
    TIBSQL q;
    q.SetDatabase(c.Database);
    q.SetTransaction(c.Transaction);
    q.SQL().SetText(QStringLiteral("select adescricao, aunidade, coalesce(linativo, 'F') from produtos where "
                                   "acodproduto = :p and acodempresa = :e"));
    q.ParamByName(QStringLiteral("p")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q.ExecQuery();
    if (q.Eof()) {
        edtDescricao->SetText(QString::fromUtf8("PRODUTO NÃO CADASTRADO"));
        QApplication::beep();
        return;
    }
    if (q.Fields()[2].AsString() == QLatin1String("T")) {
        MostrarAviso(QStringLiteral("Produto inativo"));
        edtCodigoProduto->setFocus(Qt::OtherFocusReason);
        return;
    }
    edtDescricao->SetText(q.Fields()[0].AsString());
    edtUnidade->SetText(q.Fields()[1].AsString());
    double qtde = 1;
    if (cdsItems.Locate(QStringLiteral("ACODPRODUTO"), codigo))
        qtde = cdsItems.FieldByName(QStringLiteral("QTDE")).AsFloat();
    edtQtde->SetText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qtde, 'f', 3));
    btnLancar->setEnabled(true);
}

void TfrmLanSolicitacaoTroca::Lancar() {
    if (cdsDados.IsEmpty()) throw uAppCore::EValidationError(QStringLiteral("Inclua uma solicitação antes dos itens"));
    const QString codigo = edtCodigoProduto->Text().trimmed().toUpper();
    const double qtde = Quantidade(edtQtde->Text());
    if (cdsItems.Locate(QStringLiteral("ACODPRODUTO"), codigo)) {
        if (qtde <= 0.00001)
            cdsItems.Delete();
        else {
            cdsItems.Edit();
            cdsItems.FieldByName(QStringLiteral("QTDE")).SetAsFloat(qtde);
            cdsItems.Post();
        }
    } else {
        if (qtde <= 0.00001) throw uAppCore::EValidationError(QString::fromUtf8("Quantidade inválida"));
        cdsItems.Append();
        cdsItems.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(codigo);
        cdsItems.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(edtDescricao->Text());
        cdsItems.FieldByName(QStringLiteral("QTDE")).SetAsFloat(qtde);
        cdsItems.FieldByName(QStringLiteral("UN")).SetAsString(edtUnidade->Text());
        cdsItems.Post();
    }
    LimparProduto();
    edtCodigoProduto->setFocus(Qt::OtherFocusReason);
}

// What was typed, whole, to the business object; a refusal keeps it all.
void TfrmLanSolicitacaoTroca::Gravar() {
    if (EmEdicao(cdsDados)) cdsDados.Post();
    if (MessageBox(QString::fromUtf8("Confirma a gravação da solicitação?"), QString::fromUtf8("Salvar Solicitação"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TSolicitacaoTroca s = TSolicitacaoTroca::Nova();
    if (!FIncluindo) s.Carregar(edtNumSolicitacao->Text().trimmed().toInt(), FSessao->Contexto());
    s.Tipo = cdsDados.FieldByName(QStringLiteral("TIPO")).AsString();
    s.Motivo = cdsDados.FieldByName(QStringLiteral("MOTIVO")).AsString();
    s.ClienteId = cdsDados.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger();
    s.NotaVendaId = cdsDados.FieldByName(QStringLiteral("NOTA_VENDA_ID")).AsInteger();
    s.Observacoes = cdsDados.FieldByName(QStringLiteral("OBSERVACOES")).AsString();
    s.Itens.clear();
    for (cdsItems.First(); !cdsItems.Eof(); cdsItems.Next())
        s.Itens.append({cdsItems.FieldByName(QStringLiteral("ITEM_ID")).AsInteger(),
                        cdsItems.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                        cdsItems.FieldByName(QStringLiteral("QTDE")).AsFloat(),
                        cdsItems.FieldByName(QStringLiteral("UN")).AsString()});
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    try {
        s.Gravar(FSessao->Contexto());
        FSessao->Commit();
    } catch (...) {
        FSessao->Rollback();
        throw;
    }
    FIncluindo = false;
    edtNumSolicitacao->setEnabled(true);
    edtNumSolicitacao->SetText(QString::number(s.Id));
    CarregarNumero();
    edtNumSolicitacao->setFocus(Qt::OtherFocusReason);
    if (MessageBox(Format(QString::fromUtf8("Solicitação gravada com sucesso. Deseja impimir a Solicitação Nº %.6d"),
                          {s.Id}),
                   QString::fromUtf8("Lançamento de Solicitações"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        Imprimir();
}

void TfrmLanSolicitacaoTroca::Excluir() {
    if (FIncluindo || cdsDados.IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QString::fromUtf8("Exclusão"))) return;
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    try {
        TSolicitacaoTroca::Excluir(edtNumSolicitacao->Text().trimmed().toInt(), FSessao->Contexto());
        FSessao->Commit();
    } catch (...) {
        FSessao->Rollback();
        throw;
    }
    Limpar();
    edtNumSolicitacao->setFocus(Qt::OtherFocusReason);
}

void TfrmLanSolicitacaoTroca::PesquisarSolicitacao() {
    if (FIncluindo) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaSolicitacoesTroca::Pesquisar(dados)) return;
    edtNumSolicitacao->SetText(QString::number(dados->GetInteger(QStringLiteral("id"))));
    CarregarNumero();
}

void TfrmLanSolicitacaoTroca::PesquisarCliente() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    if (!EmEdicao(cdsDados)) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanSolicitacaoTroca::PesquisarProduto() {
    ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7)) return;
    edtCodigoProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
    ProdutoDigitado();
    edtQtde->setFocus(Qt::OtherFocusReason);
}

void TfrmLanSolicitacaoTroca::Imprimir() { ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir); }

void TfrmLanSolicitacaoTroca::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* f = ActiveControl();
        void (TfrmLanSolicitacaoTroca::*busca)() = f == edtNumSolicitacao ? &TfrmLanSolicitacaoTroca::PesquisarSolicitacao
                                                   : f == edtCliente      ? &TfrmLanSolicitacaoTroca::PesquisarCliente
                                                   : f == edtCodigoProduto ? &TfrmLanSolicitacaoTroca::PesquisarProduto
                                                                           : nullptr;
        if (busca) {
            Key = 0;
            (this->*busca)();
            return;
        }
    }
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}

void TfrmLanSolicitacaoTroca::Cancelar() {
    const bool incluindo = FIncluindo;
    Limpar();
    cboTipo->setEnabled(true);
    if (!incluindo) edtNumSolicitacao->setFocus(Qt::OtherFocusReason);
}
