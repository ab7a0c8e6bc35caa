#include "fmCustomLanNotaFiscalSai.h"

#include "DBCampos.h"

#include <DBGrids.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBaseProdutos.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fmDlgInfoPedidoOS.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaEntregadores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uEmissaoComum.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QColor>
#include <QGridLayout>
#include <QPalette>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmCustomLanNotaFiscalSai_impl {

void Editar(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

// The PIS and COFINS codes whose rate may be zero.
bool SemAliquota(const QString& CST) {
    return !CST.trimmed().isEmpty() && QStringLiteral("04,06,07,08,09").contains(CST.trimmed());
}

}  // namespace fmCustomLanNotaFiscalSai_impl

using namespace fmCustomLanNotaFiscalSai_impl;

TfrmCustomLanNotaFiscalSai::TfrmCustomLanNotaFiscalSai(QWidget* Owner) : TfrmCustomLanNotaFiscal(Owner) {
    setObjectName(QStringLiteral("frmCustomLanNotaFiscalSai"));
    SetCaption(QString::fromUtf8("Lançamento de Notas Fiscais de Saída"));
    CriarComponentesSaida();
}

TfrmCustomLanNotaFiscalSai::~TfrmCustomLanNotaFiscalSai() {
    // This layer's reactions go before the base's datasets do.
    cdsDados.OnNewRecord = nullptr;
    cdsItens.BeforePost = nullptr;
    DSContasContabeis.SetDataSet(nullptr);
}

void TfrmCustomLanNotaFiscalSai::CriarPessoa(const char* Rotulo, const char* Codigo, const char* Nome,
                                             TDBEdit*& EdtCodigo, TDBEdit*& EdtNome, QToolButton*& Botao,
                                             std::function<void()> Pesquisar, QLayout* Linha) {
    const QString nome = QLatin1String(Codigo);
    EdtCodigo = new TDBEdit(tsGeral, QStringLiteral("edtCod") + nome);
    EdtCodigo->SetDataSource(&DSDados);
    EdtCodigo->SetDataField(QStringLiteral("ACOD") + nome.toUpper());
    EdtCodigo->setFixedWidth(70);
    EdtNome = new TDBEdit(tsGeral, QStringLiteral("edtNome") + nome);
    EdtNome->SetDataSource(&DSDados);
    EdtNome->SetDataField(QLatin1String(Nome));
    EdtNome->SetReadOnly(true);
    EdtNome->setFocusPolicy(Qt::NoFocus);
    EdtNome->setFixedWidth(220);
    Botao = new QToolButton(tsGeral);
    Botao->setObjectName(QStringLiteral("spdFind") + nome);
    Botao->setText(QStringLiteral("..."));
    Botao->setToolTip(QString::fromUtf8("Clique aqui ou pressione F3 para pesquisar um Destinatário / Remetente."));
    Botao->setFocusPolicy(Qt::NoFocus);
    Ligar(Botao, &QToolButton::clicked, this, [Pesquisar = std::move(Pesquisar)] { Pesquisar(); });
    auto* r = new QLabel(QString::fromUtf8(Rotulo), tsGeral);
    r->setBuddy(EdtCodigo);
    auto* h = static_cast<QHBoxLayout*>(Linha);
    h->addWidget(r);
    h->addWidget(EdtCodigo);
    h->addWidget(Botao);
    h->addWidget(EdtNome);
}

void TfrmCustomLanNotaFiscalSai::CriarComponentesSaida() {
    actInfoPedOs = new TAction(&ActionList1, QStringLiteral("actInfoPedOs"));
    actInfoPedOs->SetCaption(QStringLiteral("Pedido/OS"));
    actInfoPedOs->OnExecute = [this](TAction&) {
        TfrmDlgInfoPedidoOS::Exibir(cdsDados.FieldByName(QStringLiteral("pedido_id")).AsInteger());
    };
    actInfoPedOs->OnUpdate = [this](TAction& A) {
        A.SetEnabled(cdsDados.Active() && !cdsDados.IsEmpty() &&
                     !cdsDados.FieldByName(QStringLiteral("pedido_id")).IsNull());
    };
    MainToolBar->insertAction(actFechar, actInfoPedOs);
    if (auto* b = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(actInfoPedOs)))
        b->setObjectName(QStringLiteral("tbInfoPedOS"));

    // The participant's registry data read again.
    spdAtlzParticipante = new QToolButton(tsGeral);
    spdAtlzParticipante->setObjectName(QStringLiteral("spdAtlzParticipante"));
    spdAtlzParticipante->setText(QStringLiteral("Atualizar"));
    spdAtlzParticipante->setToolTip(QString::fromUtf8("Atualiza os dados do destinatário pelo cadastro"));
    spdAtlzParticipante->setFocusPolicy(Qt::NoFocus);
    Ligar(spdAtlzParticipante, &QToolButton::clicked, this,
          [this] { AtualizarDadosParticipante(cdsDados.FieldByName(QStringLiteral("acodcliente")).Value()); });
    // The seller, broker and courier under the participant on "Geral (F7)".
    auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout());
    if (grade)
        for (int k = 0; k < grade->count(); ++k)
            if (auto* l = qobject_cast<QHBoxLayout*>(grade->itemAt(k)->layout());
                l && l->indexOf(edtNomeParticipante) >= 0) {
                l->insertWidget(l->indexOf(edtNomeParticipante) + 1, spdAtlzParticipante);
                break;
            }
    auto* linha = new QHBoxLayout;
    CriarPessoa("Vendedor:", "Vendedor", "NOME_VENDEDOR", edtCodVendedor, edtNomeVendedor, spdFindVendedor,
                [this] { PesquisarVendedor(); }, linha);
    CriarPessoa("Corretor:", "Corretor", "NOME_CORRETOR", edtCodCorretor, edtNomeCorretor, spdFindCorretor,
                [this] { PesquisarCorretor(); }, linha);
    linha->addStretch(1);
    auto* linha2 = new QHBoxLayout;
    CriarPessoa("Entregador:", "Entregador", "NOME_ENTREGADOR", edtCodEntregador, edtNomeEntregador,
                spdFindEntregador, [this] { PesquisarEntregador(); }, linha2);
    lblInfoPedido = new QLabel(QString::fromUtf8("Atenção, o pedido nesta opção serve apenas para aproveitamento de "
                                                 "digitação, portanto o mesmo não faz referência a NF-e."),
                               tsGeral);
    lblInfoPedido->setObjectName(QStringLiteral("lblInfoPedido"));
    lblInfoPedido->setStyleSheet(QStringLiteral("color: red;"));
    lblInfoPedido->setWordWrap(true);
    linha2->addWidget(lblInfoPedido, 1);
    if (grade) {
        // The people go above the observations: those move to the end.
        QLayoutItem* rotuloObs = nullptr;
        QLayoutItem* memo = nullptr;
        for (int k = grade->count() - 1; k >= 0; --k) {
            QLayoutItem* item = grade->itemAt(k);
            if (item->widget() == memObservacao)
                memo = grade->takeAt(k);
            else if (item->layout() && item->layout()->indexOf(spdFindDescricaoPadrao) >= 0)
                rotuloObs = grade->takeAt(k);
        }
        const int fim = grade->rowCount();
        for (int r = 0; r < fim; ++r) grade->setRowStretch(r, 0);
        grade->addLayout(linha, fim, 0);
        grade->addLayout(linha2, fim + 1, 0);
        if (rotuloObs) grade->addItem(rotuloObs, fim + 2, 0);
        if (memo) grade->addItem(memo, fim + 3, 0);
        grade->setRowStretch(fim + 4, 1);
    }

    // "Pagamentos": the payment means of a stored note.
    tbsNotasPgtos = new QWidget(PageControl1);
    tbsNotasPgtos->setObjectName(QStringLiteral("tbsNotasPgtos"));
    PageControl1->addTab(tbsNotasPgtos, QStringLiteral("Pagamentos"));
    auto* pg = new QVBoxLayout(tbsNotasPgtos);
    dbgPgtos = new TDBGrid(tbsNotasPgtos, QStringLiteral("dbgPgtos"));
    dbgPgtos->SetDataSource(&DSPgtos);
    dbgPgtos->Columns().Add(QStringLiteral("PGTO_ID"), QString::fromUtf8("Cód.")).SetWidth(50);
    dbgPgtos->Columns().Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(240);
    dbgPgtos->Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(110);
    dbgPgtos->SetReadOnly(true);
    pg->addWidget(dbgPgtos);

    // The items' "Validade" group: batch and its dates.
    for (auto [campo, titulo] : {std::pair{"lote", "Lote"}, {"data_fabricacao", "Fabricação"},
                                 {"data_vencimento", "Vencimento"}})
    {
        TColumn& coluna = dbgItens->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
        coluna.SetWidth(90);
        coluna.SetFaixa(QStringLiteral("Validade"));
    }
}

void TfrmCustomLanNotaFiscalSai::FormCreate() {
    TfrmCustomLanNotaFiscal::FormCreate();
    const bool lote = Config && Config->GetControlaLote();
    for (const char* campo : {"lote", "data_fabricacao", "data_vencimento"})
        if (const int k = dbgItens->Columns().IndexOf(QLatin1String(campo)); k >= 0)
            dbgItens->Columns()[k].SetVisible(lote);
    if (!Connection || !Config) return;
    // The receivables' category starts on the company's purchase category.
    const QVariant categoria = Config->GetCategoriaIdCompras();
    if (!VazioVariante(categoria) && FCategorias && FCategorias->GetDataSet()->Locate(QStringLiteral("ACODCATEGORIA"), categoria))
        dlcbCategoria->setCurrentIndex(FCategorias->GetDataSet()->RecNo() - 1);
    if (Config->GetCodCliente() != 4) return;
    FContasContabeis = Connection->GetSessao()->NovaConsulta();
    FContasContabeis->GetSQL().SetText(QStringList{
        QStringLiteral("with recursive ctas as"),
        QStringLiteral("  (select ct.row_id, ct.codigo, ct.nome, ct.classificacao"),
        QStringLiteral("   from contas_contabeis ct"), QStringLiteral("   where ct.codigo_cicc = :cicc_conta_raiz"),
        QStringLiteral("   union all"), QStringLiteral("   select ctb.row_id, ctb.codigo, ctb.nome, ctb.classificacao"),
        QStringLiteral("   from contas_contabeis ctb inner join ctas t on (ctb.conta_mae_id = t.row_id)"),
        QStringLiteral("   )"), QStringLiteral("   select o.*"), QStringLiteral("   from ctas o"),
        QStringLiteral("   where o.classificacao in ('A')"),
        QStringLiteral("   and o.nome not like 'F-%' and o.nome not like 'C-%'")}
                                           .join(QStringLiteral("\r\n")));
    FContasContabeis->Params().ParamByName(QStringLiteral("cicc_conta_raiz")).SetAsString(QStringLiteral("4"));
    FContasContabeis->Open();
    DSContasContabeis.SetDataSet(FContasContabeis->GetDataSet());
    dlcbContasContabeis->SetListSource(&DSContasContabeis);
    dlcbContasContabeis->SetKeyField(QStringLiteral("ROW_ID"));
    dlcbContasContabeis->SetListField(QStringLiteral("NOME"));
}

void TfrmCustomLanNotaFiscalSai::AfterConstruction() {
    TfrmCustomLanNotaFiscal::AfterConstruction();
    // The layer's defaults after the base's, on every new note.
    cdsDados.OnNewRecord = [this, base = cdsDados.OnNewRecord](TDataSet& D) {
        if (base) base(D);
        NovaNotaSaida();
    };
    auto antes = cdsItens.BeforePost;
    cdsItens.BeforePost = [this, antes](TDataSet& D) {
        if (antes) antes(D);
        if (!Carregando()) ValidarAliquotasPISCOFINS(D);
    };
    NovoLancamento();
}

void TfrmCustomLanNotaFiscalSai::NovaNotaSaida() {
    cdsDados.FieldByName(QStringLiteral("emitida")).SetAsString(QStringLiteral("T"));
}

void TfrmCustomLanNotaFiscalSai::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtCodVendedor) {
        PesquisarVendedor();
        Key = 0;
        return;
    }
    TfrmCustomLanNotaFiscal::FormKeyDown(Key, Shift);
}

void TfrmCustomLanNotaFiscalSai::PintarSomenteLeitura(QWidget* Caixa, bool Verde) {
    if (auto* e = dynamic_cast<TDBEdit*>(Caixa)) e->SetReadOnly(Verde);
    // The palette, as the marking of a box to correct paints it.
    QPalette paleta = Caixa->palette();
    paleta.setColor(QPalette::Base, Verde ? QColor(192, 220, 192) : QColor(Qt::white));
    Caixa->setPalette(paleta);
}

// ---------------------------------------------------------------------------------------------------------------
bool TfrmCustomLanNotaFiscalSai::ExisteNota(const QVariant& Participante, const QString& Modelo,
                                            const QString& Numero, const QString& Serie) {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from notas where acodcliente = :acodcliente and documento = "
                                       ":documento and modelo = :modelo and serie = :serie and tipo = :tipo and "
                                       "acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Params().ParamByName(QStringLiteral("acodcliente")).SetValue(Participante);
    q->Params().ParamByName(QStringLiteral("documento")).SetValue(Numero.trimmed().toLongLong());
    q->Params().ParamByName(QStringLiteral("modelo")).SetAsString(Modelo);
    q->Params().ParamByName(QStringLiteral("serie")).SetAsString(Serie);
    q->Params().ParamByName(QStringLiteral("tipo")).SetAsString(GetTipo());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

QString TfrmCustomLanNotaFiscalSai::MontarFiltroNota() {
    return QStringLiteral("  (n.acodcliente = :participante) and (n.documento = :documento) and (n.modelo = :modelo) "
                          "and (n.serie = :serie) and (n.tipo = 'S') and (n.acodempresa = :acodempresa)");
}

bool TfrmCustomLanNotaFiscalSai::CarregarNota(const QVariant& Participante) {
    AbrirNotaDaConsulta({{QStringLiteral("participante"), Participante},
                         {QStringLiteral("documento"), GetNumero().trimmed().toLongLong()},
                         {QStringLiteral("modelo"), GetModelo()},
                         {QStringLiteral("serie"), GetSerie()}});
    return !cdsDados.FieldByName(QStringLiteral("ID")).IsNull();
}

QVariant TfrmCustomLanNotaFiscalSai::GetCodParticipante() {
    const TField& f = cdsDados.FieldByName(QStringLiteral("acodcliente"));
    return f.IsNull() ? QVariant() : QVariant(f.AsInteger());
}

void TfrmCustomLanNotaFiscalSai::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    Editar(cdsDados);
    cdsDados.FieldByName(QStringLiteral("acodcliente")).SetValue(dados->GetVariant(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscalSai::PesquisarVendedor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, 1)) return;
    Editar(cdsDados);
    cdsDados.FieldByName(QStringLiteral("acodvendedor")).SetValue(dados->GetVariant(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscalSai::PesquisarCorretor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, 2)) return;
    Editar(cdsDados);
    cdsDados.FieldByName(QStringLiteral("acodcorretor")).SetValue(dados->GetVariant(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscalSai::PesquisarEntregador() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaEntregadores::Pesquisar(dados, false)) return;
    Editar(cdsDados);
    cdsDados.FieldByName(QStringLiteral("acodentregador")).SetValue(dados->GetVariant(QStringLiteral("codigo")));
}

QString TfrmCustomLanNotaFiscalSai::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('01', '04', '05', '08') order by atipo, id");
}

void TfrmCustomLanNotaFiscalSai::HabilitarParticipante(bool Habilitar) { edtCodParticipante->setEnabled(Habilitar); }

QString TfrmCustomLanNotaFiscalSai::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS DE SAÍDA");
}

void TfrmCustomLanNotaFiscalSai::AtualizarDadosParticipante(const QVariant& Codigo) {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select anome, aendereco, nnumero, abairro, acidade, auf, acep, afone, acgc, acgf, "
                                       "acpf, atipo, inscr_suframa, sempre_destaca_imposto, cod_municipio from cliente "
                                       "where acodcliente = :codigo and acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    Editar(cdsDados);
    if (q->IsEmpty()) {
        for (const char* c : {"anomecliente", "aendereco", "nnumero", "abairro", "acidade", "auf", "acep", "afone", "acgc",
                              "acgf", "cod_municipio"})
            h(c).Clear();
        return;
    }
    auto c = [&](const char* Nome) { return q->GetFieldValue(QLatin1String(Nome)); };
    h("anomecliente").SetValue(c("anome"));
    h("aendereco").SetValue(c("aendereco"));
    h("nnumero").SetAsInteger(VarToInt(c("nnumero")));
    for (const char* n : {"abairro", "acidade", "cod_municipio", "auf", "acep", "afone"}) h(n).SetValue(c(n));
    if (c("atipo").toString() != QStringLiteral("J")) {
        h("acgc").SetEditMask(QStringLiteral("###.###.###-##;0; "));
        h("acgc").SetValue(c("acpf"));
    } else {
        h("acgc").SetEditMask(QStringLiteral("##.###.###/####-##;0; "));
        h("acgc").SetValue(VazioVariante(c("acgc")) ? c("acpf") : c("acgc"));
        h("acgf").SetValue(c("acgf"));
    }
}

void TfrmCustomLanNotaFiscalSai::ValidarCredito() {
    TContas contas(nullptr, FSessao->Contexto());
    const QVariant cliente = cdsDados.FieldByName(QStringLiteral("acodcliente")).Value();
    if (VazioVariante(cliente) || !contas.FindByCliente(cliente))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível gerar o contas à receber se o cliente não for informado."));
    const Currency limite = contas.GetLimite();
    const Currency saldo = contas.GetSaldo();
    if (contas.GetBloqueada())
        throw uAppCore::EValidationError(Format(QString::fromUtf8("A lConta deste cliente de No. %s está bloqueada. "
                                                                  "Motivo: '%s'. Regularize a situação do cliente."),
                                                {contas.GetNome(), contas.GetMotivo()}));
    if (contas.GetNumero().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Cliente ainda não tem lConta, aprove o crédito."));
    if (contas.GetPermiteSaldoNegat() || !contas.GetCheckLimite()) return;
    const Currency disponivel = limite - saldo;
    const Currency nota = cdsDados.FieldByName(QStringLiteral("valor_contabil")).AsCurrency();
    if ((nota - disponivel).ToDouble() > 0.0001)
        throw uAppCore::EValidationError(Format(QString::fromUtf8("O valor total da nota excede o saldo do cliente, que "
                                                                  "é de %m. Verifique a lConta No. %s"),
                                                {disponivel, contas.GetNome()}));
}

// ---------------------------------------------------------------------------------------------------------------
// The save.
std::unique_ptr<TGravacaoNotaLancada> TfrmCustomLanNotaFiscalSai::CriarGravacao() {
    return std::make_unique<TGravacaoNotaSaidaLancada>(*FSessao, cdsDados, cdsItens, cdsPgtos, cdsCPCR, cdsGerarContas,
                                                       cdsNotasRef);
}

void TfrmCustomLanNotaFiscalSai::PreencherGravacao(TGravacaoNotaLancada& G) {
    TfrmCustomLanNotaFiscal::PreencherGravacao(G);
    auto& s = static_cast<TGravacaoNotaSaidaLancada&>(G);
    s.Direito = DireitoSaida;
    s.Banco = dlcbBanco ? dlcbBanco->KeyValue() : QVariant();
    s.Categoria = CategoriaTitulos();
    s.ContaContabil = dlcbContasContabeis ? dlcbContasContabeis->KeyValue() : QVariant();
}

TGravacaoNotaSaidaLancada& TfrmCustomLanNotaFiscalSai::GravacaoSaida() {
    return static_cast<TGravacaoNotaSaidaLancada&>(Gravacao());
}

void TfrmCustomLanNotaFiscalSai::ValidarAliquotasPISCOFINS(TDataSet& Itens) {
    auto conferir = [&](const char* CST, const char* Perc, const char* Texto) {
        if (SemAliquota(Itens.FieldByName(QLatin1String(CST)).AsString())) return;
        if (std::fabs(Itens.FieldByName(QLatin1String(Perc)).AsFloat()) < 0.0001)
            throw uAppCore::EValidationError(QString::fromUtf8(Texto));
    };
    conferir("CST_PIS", "PERC_PIS",
             "Alíquota do PIS não informada. Verifique se o CST do PIS está sendo informado corretamente ou informe a "
             "aliquota.");
    conferir("CST_COFINS", "PERC_COFINS",
             "Alíquota do COFINS não informada. Verifique se o CST do COFINS está sendo informado corretamente ou "
             "informe a aliquota.");
}
