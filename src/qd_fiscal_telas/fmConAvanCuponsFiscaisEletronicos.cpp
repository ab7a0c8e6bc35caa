#include "fmConAvanCuponsFiscaisEletronicos.h"

#include "repEspelhoCFe.h"
#include "uAcoesNotasFiscais.h"
#include "uGradeFiltros.h"

#include <dmCFOPs.h>

#include <Classes.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCidades.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgStatus.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uCFeTools.h>
#include <uTelasCompras.h>
#include <uUFsComNome.h>
#include <uVarConst.h>
#include <uXmlGuardado.h>
#include <uVisNotasFormsFactory.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConAvanCuponsFiscaisEletronicos_impl {

const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
} ColunasCFe[] = {
    {"id", "#", 60},
    {"documento", "Nº NF", 70},
    {"serie", "Série", 40},
    {"especie", "Espécie", 50},
    {"desc_modelo", "Modelo", 200},
    {"cod_part", "Cód. Participante", 110},
    {"nome_part", "Nome Participante", 220},
    {"acgc", "Cpf/Cnpj Participante", 130},
    {"auf", "UF", 30},
    {"acidade", "Município", 140},
    {"dvenda", "Dt. Emissão", 120},
    {"dentsaid", "Dt. Ent/Sai", 120},
    {"valor_contabil", "Vr Contábil", 90},
    {"valor_ipi", "Vr IPI", 80},
    {"valor_frete", "Vr Frete", 80},
    {"valor_desconto", "Vr Desconto", 80},
    {"base_icms_normal", "Base ICMS Normal", 100},
    {"vr_icms_normal", "Vr ICMS Normal", 90},
    {"base_isentas", "Base Isentas", 90},
    {"base_outras", "Base Outras", 90},
    {"base_icms_subst", "Base ICMS subst.", 100},
    {"vr_icms_subst", "Vr ICMS Subst.", 90},
    {"cfop", "CFOP", 50},
    {"estacao", "Estação", 140},
    {"desc_status", "Status", 130},
    {"desc_tipo_ped", "Tipo", 110},
    {"num_ped", "Nº Pedido", 80},
    {"numero_serie_ecf", "Nº Série MF-e", 100},
    {"chave_acesso", "Chave de Acesso", 300},
    {"num_protocolo", "Nº Protocolo", 120},
    {"chave_acesso_canc", "Chave de Acesso de Cancelamento", 300},
    {"num_protocolo_canc", "Nº Protocolo Canc.", 120},
    {"datahora_canc", "Data/Hora Canc.", 120},
    {"justificativa_canc", "Justificativa Canc.", 200},
    {"numero_sessao", "Nº Sessão", 70},
    {"finalidade", "Finalidade", 120},
    {"finalidade_cupom", "Finalidade Cupom", 110},
    {"descr_ind_pres", "Ind. Presença", 200},
    {"descr_ind_intermed", "Intermediador", 200},
    {"cod_intermed", "Cód. Intermediador", 100},
    {"nome_intermed", "Nome Intermediador", 200},
    {"cpf_cnpj_intermed", "Cpf/Cnpj Intermediador", 130},
    {"aobservacao", "Observações", 300},
};

// The summed columns: field of the totals query and its caption below the grid.
// The summed columns, each under its sum of the totals query.
const char* const Totais[] = {"sum_valor_contabil",   "sum_valor_ipi",      "sum_valor_frete", "sum_valor_desconto",
                              "sum_base_icms_normal", "sum_vr_icms_normal", "sum_base_isentas", "sum_base_outras",
                              "sum_base_icms_subst",  "sum_vr_icms_subst"};

// The group headers over the result's columns (those outside a group have none).
const struct {
    const char* Titulo;
    const char* Campos[11];
} GruposCFe[] = {
    {"Identificação do Documento", {"id", "documento", "serie", "especie", "desc_modelo"}},
    {"Participante", {"cod_part", "nome_part", "acgc", "auf", "acidade"}},
    {"Totalizadores",
     {"valor_contabil", "valor_ipi", "valor_frete", "valor_desconto", "base_icms_normal", "vr_icms_normal",
      "base_isentas", "base_outras", "base_icms_subst", "vr_icms_subst"}},
    {"Pedido/OS", {"desc_tipo_ped", "num_ped"}},
    {"Informações de Cancelamento (Modelo 65)",
     {"chave_acesso_canc", "num_protocolo_canc", "datahora_canc", "justificativa_canc"}},
    {"Intermediador", {"descr_ind_intermed", "cod_intermed", "nome_intermed", "cpf_cnpj_intermed"}},
    {"Observações", {"aobservacao"}},
};

QListWidget* ListaMarcavel(QWidget* Pai, const char* Nome, std::initializer_list<const char*> Itens) {
    auto* l = new QListWidget(Pai);
    l->setObjectName(QLatin1String(Nome));
    for (const char* t : Itens) {
        auto* item = new QListWidgetItem(QString::fromUtf8(t), l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    l->setFixedSize(300, 8 + 22 * int(Itens.size()));
    return l;
}

bool Marcado(const QListWidget* Lista, int Linha) { return Lista->item(Linha)->checkState() == Qt::Checked; }

TztEdit* Texto(QWidget* Pai, const char* Nome, int Tamanho, int Largura) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetMaxLength(Tamanho);
    e->setFixedWidth(Largura);
    return e;
}

}  // namespace fmConAvanCuponsFiscaisEletronicos_impl

using namespace fmConAvanCuponsFiscaisEletronicos_impl;

TfrmConAvanCuponsFiscaisEletronicos::TfrmConAvanCuponsFiscaisEletronicos(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanCuponsFiscaisEletronicos"));
    SetCaption(QStringLiteral("Consulta avançada de cupons fiscais eletrônicos - CF-e"));
    lblNomeConsulta->setText(QStringLiteral("Consulta avançada de cupons fiscais eletrônicos"));
    qryTotais.setObjectName(QStringLiteral("qryTotais"));
    if (Connection) {
        qryTotais.SetDatabase(&Connection->GetDatabase());
        qryTotais.SetTransaction(&Connection->GetTransaction());
    }
    CriarFiltros();
    CriarResultados();
    CarregarListas();
}

TfrmConAvanCuponsFiscaisEletronicos::~TfrmConAvanCuponsFiscaisEletronicos() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanCuponsFiscaisEletronicos::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    TGradeFiltros g(pai, 4);
    const auto caixa = [&g](const char* Nome, const char* Texto) { return g.Caixa(Nome, Texto); };
    const auto combo = [&g](const char* Nome, std::initializer_list<const char*> Itens) { return g.Combo(Nome, Itens); };
    const auto linha = [&g](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) { g.Linha(Rotulo, Widgets); };

    chkParticipante = caixa("chkParticipante", "Participante");
    edtCodParticipante = CaixaCodigo(pai, "edtCodParticipante", 6);
    spdParticipante = BotaoPesquisa(pai, "spdParticipante");
    edtNomeParticipante = CaixaNome(pai, "edtNomeParticipante");
    linha(chkParticipante, {edtCodParticipante, spdParticipante, edtNomeParticipante});

    cboTipoData = combo("cboTipoData", {"Data de Emissão", "Data de Entrada/Saída"});
    fmePeriodo = new TfmePeriodo(pai);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    linha(g.Rotulo("Tipo de Data"), {cboTipoData, fmePeriodo});

    clbModelo = ListaMarcavel(pai, "clbModelo",
                              {"59. Cupom Fiscal Eletrônico", "65. Nota Fiscal Eletrônica ao Consumidor"});
    linha(g.Rotulo("MODELO"), {clbModelo});

    chkCFOP = caixa("chkCFOP", "CFOP");
    edtCFOP = CaixaCodigo(pai, "edtCFOP", 4);
    spdCFOP = BotaoPesquisa(pai, "spdCFOP");
    edtDescCFOP = CaixaNome(pai, "edtDescCFOP");
    linha(chkCFOP, {edtCFOP, spdCFOP, edtDescCFOP});

    chkNumPedido = caixa("chkNumPedido", "Nº Pedido/OS");
    edtNumPedido = CaixaCodigo(pai, "edtNumPedido", 9);
    cboTipoPedido = combo("cboTipoPedido", {"DAV", "Ordem de Serviço"});
    linha(chkNumPedido, {edtNumPedido, cboTipoPedido});

    const auto numero = [&](QCheckBox*& Caixa, TztEdit*& Edit, const char* NomeCaixa, const char* Titulo,
                            const char* NomeEdit, int Digitos) {
        Caixa = caixa(NomeCaixa, Titulo);
        Edit = CaixaCodigo(pai, NomeEdit, Digitos);
        linha(Caixa, {Edit});
    };
    numero(chkNumDocumento, edtNumDocumento, "chkNumDocumento", "Nº Documento", "edtNumDocumento", 9);
    chkObservacoes = caixa("chkObservacoes", "Observações");
    edtObservacoes = Texto(pai, "edtObservacoes", 200, 420);
    linha(chkObservacoes, {edtObservacoes});
    chkChaveAcesso = caixa("chkChaveAcesso", "Chave de Acesso");
    edtChaveAcesso = Texto(pai, "edtChaveAcesso", 44, 420);
    edtChaveAcesso->SetOptions(foNumeric);
    linha(chkChaveAcesso, {edtChaveAcesso});
    chkChaveAcessoCanc = caixa("chkChaveAcessoCanc", "Chave de Acesso Canc.");
    edtChaveAcessoCanc = Texto(pai, "edtChaveAcessoCanc", 44, 420);
    edtChaveAcessoCanc->SetOptions(foNumeric);
    linha(chkChaveAcessoCanc, {edtChaveAcessoCanc});
    numero(chkNumCaixa, edtNumCaixa, "chkNumCaixa", "Nº Caixa", "edtNumCaixa", 4);
    numero(chkNumSessao, edtNumSessao, "chkNumSessao", "Nº Sessão", "edtNumSessao", 9);

    chkNumSerieMFe = caixa("chkNumSerieMFe", "Nº Série MF-e");
    cboNumSerieMFe = combo("cboNumSerieMFe", {});
    cboNumSerieMFe->setEditable(true);
    cboNumSerieMFe->setMinimumWidth(160);
    linha(chkNumSerieMFe, {cboNumSerieMFe});

    chkEstacao = caixa("chkEstacao", "Estação");
    cboComparacaoEstacao = combo("cboComparacaoEstacao", {"Igual à", "Diferente de"});
    cboEstacao = combo("cboEstacao", {});
    cboEstacao->setMinimumWidth(220);
    linha(chkEstacao, {cboComparacaoEstacao, cboEstacao});

    chkUFMunicipio = caixa("chkUFMunicipio", "UF/Município");
    cboUF = combo("cboUF", {});
    cboUF->addItems(UFsComNome());
    edtMunicipio = Texto(pai, "edtMunicipio", 60, 220);
    spdMunicipio = BotaoPesquisa(pai, "spdMunicipio");
    linha(chkUFMunicipio, {cboUF, edtMunicipio, spdMunicipio});

    clbStatus = ListaMarcavel(pai, "clbStatus", {"Regular", "Cancelado"});
    linha(g.Rotulo("STATUS"), {clbStatus});

    cboOrdem = combo("cboOrdem", {"Data Emissão", "Nº Cupom", "Nº Sessão", "Nº Série MF-e", "Chave de Acesso",
                                  "Chave de Acesso Cancelamento"});
    linha(g.Rotulo("Ordem"), {cboOrdem});
    g.Encerrar();

    Ligar(spdParticipante, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(spdCFOP, &QToolButton::clicked, this, [this] { PesquisarCFOP(); });
    Ligar(spdMunicipio, &QToolButton::clicked, this, [this] { PesquisarMunicipio(); });
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, &TfrmConAvanCuponsFiscaisEletronicos::ConsultarCFOP);
}

void TfrmConAvanCuponsFiscaisEletronicos::CriarResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const auto& c : ColunasCFe)
        colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        if (const QColor cor = CorDaLinha(); cor.isValid()) Estilo.Background = cor;
    };

    for (const auto& g : GruposCFe)
        for (const char* campo : g.Campos)
            if (const int i = campo ? colunas.IndexOf(QLatin1String(campo)) : -1; i >= 0)
                colunas[i].SetFaixa(QString::fromUtf8(g.Titulo));
    // Under each summed column the total of the whole search, from its own
    // query ("sum_valor_contabil" under valor_contabil).
    for (const char* t : Totais)
        if (const int i = colunas.IndexOf(QLatin1String(t).mid(4)); i >= 0)
            colunas[i].SetRodapeCampo(qryTotais, QLatin1String(t), QStringLiteral("%.2n"));
    dbgResultados->SetTitleLines(2);

    actAbrirCadastro = new TAction(&ActionList1, QStringLiteral("actAbrirCadastro"));
    actAbrirCadastro->SetCaption(QStringLiteral("Abrir Cadastro"));
    actAbrirCadastro->OnUpdate = [this](TAction& A) { A.SetEnabled(TemLinhas()); };
    actAbrirCadastro->OnExecute = [this](TAction&) { AbrirCadastro(); };
    actEspelhoCFe = new TAction(&ActionList1, QStringLiteral("actEspelhoCFe"));
    actEspelhoCFe->SetCaption(QStringLiteral("Espelho do CF-e"));
    actEspelhoCFe->OnUpdate = [this](TAction& A) {
        A.SetEnabled(TemLinhas() && cdsDados.FieldByName(QStringLiteral("chave_acesso")).AsString().length() == 44);
    };
    actEspelhoCFe->OnExecute = [this](TAction&) { ImprimirEspelho(); };
    actEnviarPDFEmail = new TAction(&ActionList1, QStringLiteral("actEnviarPDFEmail"));
    actEnviarPDFEmail->SetCaption(QStringLiteral("Enviar PDF do cupom por e-mail..."));
    actEnviarPDFEmail->OnUpdate = [this](TAction& A) {
        A.SetEnabled(TemLinhas() && cdsDados.FieldByName(QStringLiteral("modelo")).AsString().trimmed() == u"59" &&
                     cdsDados.FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed().length() == 44);
    };
    actEnviarPDFEmail->OnExecute = [this](TAction&) { EnviarPDFPorEmail(); };

    QAction* primeira = popGrid->actions().value(0);
    popGrid->insertAction(primeira, actAbrirCadastro);
    popGrid->insertAction(primeira, actEspelhoCFe);
    popGrid->insertAction(primeira, actEnviarPDFEmail);
    popGrid->insertMenu(primeira, TAcoesNotasFiscais::CriarMenuRomaneios(popGrid, [this] {
        return TemLinhas() ? cdsDados.FieldByName(QStringLiteral("id")).AsInteger() : 0;
    }));
    popGrid->insertSeparator(primeira);
    popGrid->setDefaultAction(actAbrirCadastro);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirCadastro->Enabled()) actAbrirCadastro->Execute();
    });
}

void TfrmConAvanCuponsFiscaisEletronicos::EnviarPDFPorEmail() {
    if (!TemLinhas()) return;
    const QString chave = cdsDados.FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
    QString email = EmailDoClienteDoCupom(cdsDados.FieldByName(QStringLiteral("id")).AsInteger());
    if (!TValidador::ValidarEmail(email)) {
        if (!PedirTexto(QStringLiteral("Envio de Email"), QStringLiteral("E-mail do cliente:"), email)) return;
        email = email.trimmed();
        if (!TValidador::ValidarEmail(email))
            throw uAppCore::EValidationError(QString::fromUtf8("O e-mail informado é inválido: %1").arg(email));
    }
    TCFeTools ferramentas(chave);
    ferramentas.OnPergunta = MessageBox;
    TfrmDlgStatus* status = nullptr;
    auto fechar = qScopeGuard([&status] { FecharStatus(status); });
    ferramentas.OnStatus = [&status](const QString& Mensagem) {
        FecharStatus(status);
        status = Mensagem.isEmpty() ? nullptr : MostrarStatus(Mensagem);
    };
    if (ferramentas.EnviarPorEmail(email))
        MessageBox(QString::fromUtf8("O PDF do cupom foi enviado para %1").arg(email), QStringLiteral("Envio de Email"),
                   MB_OK | MB_ICONINFORMATION);
}

void TfrmConAvanCuponsFiscaisEletronicos::CarregarListas() {
    if (!ConsultaFactory) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The company's own SAT equipment, the one used last first.
    q->GetSQL().SetText(QStringLiteral("select numero_serie_ecf, max(dvenda) from notas where modelo = '59' "
                                       "and numero_serie_ecf is not null and acodempresa = :empresa "
                                       "group by numero_serie_ecf order by 2 desc"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    for (; !q->Eof(); q->Next()) cboNumSerieMFe->addItem(q->Fields()[0].AsString());
    if (cboNumSerieMFe->count() > 0) cboNumSerieMFe->setCurrentIndex(0);

    q->Close();
    q->GetSQL().SetText(QStringLiteral("select id, nome_desc from estacoes order by id"));
    q->Open();
    for (; !q->Eof(); q->Next())
        cboEstacao->addItem(q->Fields()[0].AsString() + QStringLiteral(" - ") + q->Fields()[1].AsString(),
                            q->Fields()[0].AsInteger());

    fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    // A company state outside the list leaves it without a choice.
    const QString uf = EmpresaAtual ? EmpresaAtual->GetUF().trimmed() : QString();
    cboUF->setCurrentIndex(-1);
    for (int i = 0; i < cboUF->count(); ++i)
        if (!uf.isEmpty() && cboUF->itemText(i).startsWith(uf + QStringLiteral(" -"))) cboUF->setCurrentIndex(i);
    clbStatus->item(0)->setCheckState(Qt::Checked);
}

TFiltrosConCFe TfrmConAvanCuponsFiscaisEletronicos::Filtros() const {
    TFiltrosConCFe f;
    f.Participante = chkParticipante->isChecked();
    f.CodParticipante = edtCodParticipante->Text();
    f.DataEntSai = cboTipoData->currentIndex() == 1;
    const QVariant ini = fmePeriodo->GetDataInicial(), fin = fmePeriodo->GetDataFinal();
    if (VarIsNull(ini) || VarIsNull(fin))
        throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
    f.Inicio = VarToDateTime(ini);
    f.Fim = VarToDateTime(fin);
    f.ModeloCFe = Marcado(clbModelo, 0);
    f.ModeloNFCe = Marcado(clbModelo, 1);
    f.CFOP = chkCFOP->isChecked();
    f.CodCFOP = edtCFOP->Text();
    f.Pedido = chkNumPedido->isChecked();
    f.NumPedido = edtNumPedido->Text();
    f.PedidoOS = cboTipoPedido->currentIndex() == 1;
    f.Documento = chkNumDocumento->isChecked();
    f.NumDocumento = edtNumDocumento->Text();
    f.Observacao = chkObservacoes->isChecked();
    f.TextoObservacao = edtObservacoes->Text();
    f.Chave = chkChaveAcesso->isChecked();
    f.ChaveAcesso = edtChaveAcesso->Text();
    f.ChaveCanc = chkChaveAcessoCanc->isChecked();
    f.ChaveAcessoCanc = edtChaveAcessoCanc->Text();
    f.Caixa = chkNumCaixa->isChecked();
    f.NumCaixa = edtNumCaixa->Text();
    f.Sessao = chkNumSessao->isChecked();
    f.NumSessao = edtNumSessao->Text();
    f.SerieMFe = chkNumSerieMFe->isChecked();
    f.NumSerieMFe = cboNumSerieMFe->currentText();
    f.Estacao = chkEstacao->isChecked();
    if (f.Estacao && cboEstacao->currentIndex() < 0)
        throw uAppCore::EValidationError(QStringLiteral("Selecione a estação e tente novamente."));
    f.EstacaoDiferente = cboComparacaoEstacao->currentIndex() == 1;
    f.EstacaoID = cboEstacao->currentData().toInt();
    f.UFMunicipio = chkUFMunicipio->isChecked();
    f.UF = cboUF->currentIndex() < 0 ? QString() : cboUF->currentText();
    f.Municipio = edtMunicipio->Text();
    f.Regular = Marcado(clbStatus, 0);
    f.Cancelado = Marcado(clbStatus, 1);
    f.Ordem = cboOrdem->currentIndex();
    return f;
}

void TfrmConAvanCuponsFiscaisEletronicos::Pesquisar() {
    const ICriteriaPtr criteria = CriteriaConCFe(Filtros());
    cdsDados.Close();
    qryDados.Close();
    qryDados.SQL().SetText(SQLConCFe(*criteria));
    qryTotais.Close();
    qryTotais.SQL().SetText(SQLTotaisConCFe(*criteria));
    cdsDados.Open();
    AjustarCampos();
    qryTotais.Open();
    MostrarTotais();
    AtualizarQtdRegistros();
}

void TfrmConAvanCuponsFiscaisEletronicos::AjustarCampos() {
    FormatarCampos(cdsDados, {{"num_ped", "000000000"},
                              {"cod_part", "000000"},
                              {"numero_sessao", "000000"},
                              {"sestacao", "0000"},
                              {"valor_contabil", ",0.00"},
                              {"valor_ipi", ",0.00"},
                              {"valor_frete", ",0.00"},
                              {"base_icms_normal", ",0.00"},
                              {"vr_icms_normal", ",0.00"},
                              {"base_isentas", ",0.00"},
                              {"base_outras", ",0.00"},
                              {"valor_desconto", ",0.00"},
                              {"base_icms_subst", ",0.00"},
                              {"vr_icms_subst", ",0.00"},
                              {"dvenda", "dd/mm/yyyy hh:nn"},
                              {"dentsaid", "dd/mm/yyyy"}});
    for (const char* campo : {"acgc", "cpf_cnpj_intermed"})
        if (TField* f = cdsDados.FindField(QLatin1String(campo)))
            f->OnGetText = [](TField& F, QString& Texto, bool) { Texto = TqrEspelhoCFe::FormatarCpfCnpj(F.AsString()); };
}

void TfrmConAvanCuponsFiscaisEletronicos::MostrarTotais() {
    dbgResultados->RecalcularRodape();
}

QColor TfrmConAvanCuponsFiscaisEletronicos::CorDaLinha() const {
    TField* status = cdsDados.FindField(QStringLiteral("astatus"));
    // Delphi's 8421631: light red.
    return status && status->AsString() == TStatusDocFiscal::Cancelado() ? QColor(0xFF, 0x80, 0x80) : QColor();
}

bool TfrmConAvanCuponsFiscaisEletronicos::TemLinhas() const { return cdsDados.Active() && !cdsDados.IsEmpty(); }

void TfrmConAvanCuponsFiscaisEletronicos::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodParticipante->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanCuponsFiscaisEletronicos::PesquisarCFOP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::PesquisarPorTipo(dados, 2)) return;
    edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescCFOP->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConAvanCuponsFiscaisEletronicos::PesquisarMunicipio() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCidades::Pesquisar(dados)) return;
    edtMunicipio->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanCuponsFiscaisEletronicos::ConsultarCFOP() {
    const QString codigo = edtCFOP->Text().trimmed();
    edtDescCFOP->SetText(QString());
    if (codigo.isEmpty() || !ConsultaFactory) return;
    QString descricao;
    edtDescCFOP->SetText(TCFOPs::ObterDescricao(codigo, descricao) ? descricao : QStringLiteral("CFOP não cadastrado"));
}

void TfrmConAvanCuponsFiscaisEletronicos::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodParticipante->hasFocus()) {
        PesquisarParticipante();
        Key = 0;
    } else if (edtCFOP->hasFocus()) {
        PesquisarCFOP();
        Key = 0;
    }
}

void TfrmConAvanCuponsFiscaisEletronicos::AbrirCadastro() {
    if (!TemLinhas()) return;
    TVisNotasFormsFactory::AbrirNota(cdsDados.FieldByName(QStringLiteral("id")).AsInteger());
}

void TfrmConAvanCuponsFiscaisEletronicos::ImprimirEspelho() {
    if (!TemLinhas())
        throw uAppCore::EValidationError(
            QStringLiteral("Operação inválida. Selecione um cupom válido e tente novamente"));
    if (cdsDados.FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("A chave de acesso do cupom fiscal selecionado não é válida"));
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select ") + XmlGuardado::Colunas() + QStringLiteral(", astatus from notas where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(cdsDados.FieldByName(QStringLiteral("id")).AsInteger());
    q->Open();
    const QString xml = XmlGuardado::Ler(q->FieldByName(QStringLiteral("nfe_xml")).Value(),
                                         q->FieldByName(QStringLiteral("nfe_xml_z")).Value(),
                                         q->FieldByName(QStringLiteral("nfe_xml_cert")).Value(),
                                         cdsDados.FieldByName(QStringLiteral("id")).AsString());
    if (xml.trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("O XML do cupom fiscal selecionado é inválido ou inexistente"));
    const bool cancelado = q->FieldByName(QStringLiteral("astatus")).AsString() == TStatusDocFiscal::Cancelado();
    try {
        // The stored document's own layout: the company's setting may name
        // another one, or none, and the receipt must still print.
        const QByteArray conteudo = xml.toUtf8();
        const std::unique_ptr<uCFe::TCFe> cfe =
            uCFe::TCFeFactory::CriarCFe(uCFe::LerVersaoLayout(conteudo), GetLocalConfig().GetPastaXmlWsCFe(),
                                        GetLocalConfig().GetPastaSchemasCFe(), true);
        TMemoryStream fluxo(conteudo);
        if (cfe->LerXml(fluxo)) TqrEspelhoCFe::Imprimir(*cfe, cancelado);
    } catch (const Exception& e) {
        MessageBox(Format(QStringLiteral("Ocorreu um erro ao carregar o XML do documento para gerar o espelho, Erro: %s"),
                          {e.Message()}),
                   QStringLiteral("Imprimir Espelho do CF-e"), MB_OK | MB_ICONERROR);
        throw;
    }
}
