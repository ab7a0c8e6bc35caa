#include "fmCustomEmiNotaFiscalEnt.h"
#include "uEmissaoComum.h"

#include "fmDlgCarregarDocFiscal.h"
#include "uEmissaoEntrada.h"
#include "uConclusaoNotaEntrada.h"
#include "uGravacaoNotaSaida.h"
#include "uMotorFiscalNota.h"

#include <Dinheiro.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmDocumentosFiscais.h>
#include <dmFornecedores.h>
#include <dmProdutos.h>
#include <fmDlgPesquisaCSTIPI.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

TfrmCustomEmiNotaFiscalEnt::TfrmCustomEmiNotaFiscalEnt(QWidget* Owner) : TfrmCustomEmiNotaFiscal(Owner) {
    CriarComponentesEnt();
}

TfrmCustomEmiNotaFiscalEnt::~TfrmCustomEmiNotaFiscalEnt() = default;

void TfrmCustomEmiNotaFiscalEnt::CriarComponentesEnt() {
    setObjectName(QStringLiteral("frmCustomEmiNotaFiscalEnt"));
    SetCaption(QString::fromUtf8("Emissão de Notas Fiscais de Entrada"));

    actCarregarDocumento = new TAction(&ActionList1, QStringLiteral("actCarregarDocumento"));
    actCarregarDocumento->SetCaption(QStringLiteral("Carregar Doc."));
    actCarregarDocumento->SetImageIndex(10);
    actCarregarDocumento->OnExecute = [this](TAction&) { actCarregarDocumentoExecute(); };
    MainToolBar->addAction(actCarregarDocumento);
    tbCarregarDocumento = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(actCarregarDocumento));
    if (tbCarregarDocumento) tbCarregarDocumento->setObjectName(QStringLiteral("tbCarregarDocumento"));
    actCarregarDocumento->SetVisible(false);

    spdFindDest_Remet = new QToolButton(tsGeral);
    spdFindDest_Remet->setObjectName(QStringLiteral("spdFindDest_Remet"));
    spdFindDest_Remet->setText(QStringLiteral("..."));
    spdFindDest_Remet->setToolTip(QStringLiteral("Clique aqui ou pressione F3 para pesquisar um fornecedor"));
    ckbDestacarDEntSai = new QCheckBox(QStringLiteral("Destacar Data Ent/Sai"), tsGeral);
    ckbDestacarDEntSai->setObjectName(QStringLiteral("ckbDestacarDEntSai"));
    ckbDestacarDEntSai->setChecked(true);
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        for (int i = 0; i < grade->count(); ++i) {
            auto* linha = qobject_cast<QHBoxLayout*>(grade->itemAt(i)->layout());
            const int pos = linha ? linha->indexOf(edtDest_Remet) : -1;
            if (pos < 0) continue;
            linha->insertWidget(pos + 1, spdFindDest_Remet);
            break;
        }
        auto* faixa = new QHBoxLayout;
        faixa->addWidget(ckbDestacarDEntSai);
        faixa->addStretch(1);
        grade->addLayout(faixa, grade->rowCount(), 0);
    }
    Ligar(spdFindDest_Remet, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    // The order kind does not apply to an inbound note: its label and box
    // are hidden, the number field stays.
    if (cboTipoPedido) {
        cboTipoPedido->setVisible(false);
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == cboTipoPedido) {
                l->setObjectName(QStringLiteral("lblPedido"));
                l->setVisible(false);
            }
    }
}

void TfrmCustomEmiNotaFiscalEnt::AfterConstruction() {
    // Read once: a change of the setting reaches only screens opened later.
    FBloqEstoqMarcPrc = Config && Config->GetBloqEstoqMarcPrc();
    TfrmCustomEmiNotaFiscal::AfterConstruction();
    auto anterior = cdsItens.OnCalcFields;
    cdsItens.OnCalcFields = [this, anterior](TDataSet& D) {
        if (anterior) anterior(D);
        CalcularComissoesItem(D);
    };
    if (TField* preco = cdsItens.FindField(QStringLiteral("npreco")))
        preco->SetDisplayFormat(QStringLiteral("###,###,##0.000000"));
}

void TfrmCustomEmiNotaFiscalEnt::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtDest_Remet) {
        Key = 0;
        PesquisarParticipante();
        return;
    }
    TfrmCustomEmiNotaFiscal::FormKeyDown(Key, Shift);
}

void TfrmCustomEmiNotaFiscalEnt::CalcularComissoesItem(TDataSet& Itens) {
    TField* vend = Itens.FindField(QStringLiteral("vr_comis_vend_calc"));
    TField* corr = Itens.FindField(QStringLiteral("vr_comis_corr_calc"));
    if (!vend || !corr) return;
    const double vendida = Itens.FieldByName(QStringLiteral("qtde_vendida")).AsFloat();
    const double qtde = Itens.FieldByName(QStringLiteral("nqtde")).AsFloat();
    vend->SetAsCurrency(EmissaoEntrada::ComissaoDevolvida(
        qtde, vendida, Itens.FieldByName(QStringLiteral("nvr_comissao_vend")).AsCurrency()));
    corr->SetAsCurrency(EmissaoEntrada::ComissaoDevolvida(
        qtde, vendida, Itens.FieldByName(QStringLiteral("nvr_comissao_corr")).AsCurrency()));
}

// ---------------------------------------------------------------------------------------------------------------
QString TfrmCustomEmiNotaFiscalEnt::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTAS FISCAIS DE ENTRADA");
}

QString TfrmCustomEmiNotaFiscalEnt::ObterSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('02','03','06','07') order by atipo,id");
}

void TfrmCustomEmiNotaFiscalEnt::HabilitarParticipante(bool Habilitar) { edtDest_Remet->setEnabled(Habilitar); }

void TfrmCustomEmiNotaFiscalEnt::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscalEnt::PesquisarCSTIPI() {
    QString cst;
    if (!TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(cst, 0)) return;
    if (cdsItens.State() != dsEdit && cdsItens.State() != dsInsert) cdsItens.Edit();
    cdsItens.FieldByName(QStringLiteral("cst_ipi")).SetAsString(cst);
}

void TfrmCustomEmiNotaFiscalEnt::AntesCopiarParaTodos() {
    const QString campo = CampoCopiado.toLower();
    FCopiandoCSTPIS = campo == QStringLiteral("cst_pis");
    FCopiandoCSTCOFINS = campo == QStringLiteral("cst_cofins");
}

void TfrmCustomEmiNotaFiscalEnt::DepoisCopiarParaTodos() {
    FCopiandoCSTPIS = false;
    FCopiandoCSTCOFINS = false;
}

void TfrmCustomEmiNotaFiscalEnt::ValidarCSTPISCOFINS(TDataSet& Itens) {
    if (!FCopiandoCSTCOFINS && Itens.FieldByName(QStringLiteral("cst_pis")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("CST PIS inválido para emissão de nota fiscal eletrônica"));
    if (!FCopiandoCSTPIS && Itens.FieldByName(QStringLiteral("cst_cofins")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("CST COFINS inválido para emissão de nota fiscal eletrônica"));
}

// ---------------------------------------------------------------------------------------------------------------
// The supplier.
void TfrmCustomEmiNotaFiscalEnt::CarregarParticipante(const QVariant& Codigo) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select f.arazaosocial anome, f.afone, f.acgc, f.acgf, f.acpf, f.atipo, \r\n"
                       "f.aendereco, f.nnumero, f.abairro, f.acidade, f.auf, f.acep, f.cod_municipio, f.cod_pais, "
                       "f.doc_estrangeiro, f.ind_ie, f.crt \r\nfrom fornecedor f \r\n"
                       "where f.acodfornecedor = :codigo and f.acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    auto fechar = qScopeGuard([&] { q->Close(); });
    if (q->IsEmpty()) {
        if (FMotor) {
            TParticipanteFiscal p = FMotor->Participante();
            p.TipoICMS = 1;
            FMotor->SetParticipante(p);
        }
        if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
        cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Clear();
        LimparParticipante();
        MessageBox(QString::fromUtf8("Destinatário/Rementente não cadastrado!"),
                   QString::fromUtf8("Destinatário/Rementente"), MB_OK | MB_ICONERROR);
        return;
    }
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("IND_FINAL"))
        .SetAsString(q->GetFieldValue(QStringLiteral("ind_ie")).toString() == QStringLiteral("9") ? QStringLiteral("T")
                                                                                                 : QStringLiteral("F"));
    PreencherParticipante(*q->GetDataSet());
    HabilitarEmbarque(cdsDados.FieldByName(QStringLiteral("AUF")).AsString() == QStringLiteral("EX"));
}

// ---------------------------------------------------------------------------------------------------------------
// The header row.
QString TfrmCustomEmiNotaFiscalEnt::ObterSQLInsertNota() { return TGravacaoNotaSaida::ObterSQLInsertNota(true); }

TOpcoesGravacaoNota TfrmCustomEmiNotaFiscalEnt::OpcoesGravacao() {
    TOpcoesGravacaoNota opcoes = TfrmCustomEmiNotaFiscal::OpcoesGravacao();
    opcoes.Entrada = true;
    opcoes.DestacarDataEntSai = ckbDestacarDEntSai->isChecked();
    return opcoes;
}

void TfrmCustomEmiNotaFiscalEnt::AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) {
    Gravacao().AtribuirParametrosNota(Comando, Dados);
}

// ---------------------------------------------------------------------------------------------------------------
// Stock.
void TfrmCustomEmiNotaFiscalEnt::AtualizarEstoque(int NotaId, int) { BaixarEstoque(NotaId, false); }

void TfrmCustomEmiNotaFiscalEnt::BaixarEstoque(int NotaId, bool SomenteMovimentos) {
    const QString atipo = cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    auto opcoes = std::make_shared<TBundle>();
    opcoes->SetBoolean(QStringLiteral("atlz_pelo_custo_medio"), true);
    {
        IConsultaPtr t = ComandoNaSessao(*FSessao, QStringLiteral("select latlz_frete, latlz_icms, latlz_ipi from tipos_nota "
                                                          "where id = :id"));
        t->ParamByName(QStringLiteral("id")).SetValue(cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value());
        t->Open();
        for (const char* c : {"frete", "icms", "ipi"})
            opcoes->SetBoolean(QStringLiteral("atlz_") + QLatin1String(c),
                               !t->IsEmpty() && t->GetFieldValue(QStringLiteral("latlz_") + QLatin1String(c))
                                                        .toString() == QStringLiteral("T"));
    }
    std::unique_ptr<TProdutos> produtos =
        SomenteMovimentos ? std::make_unique<TProdutosExP>(nullptr, FSessao->Contexto(), false, 0)
                          : std::make_unique<TProdutos>(nullptr, FSessao->Contexto(), false, 0);
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] {
        cdsItens.First();
        cdsItens.EnableControls();
    });
    const QVariant fornecedor = cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Value();
    const QString historico =
        Format(QStringLiteral("NF No: %s"), {cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    TField& entSai = cdsDados.FieldByName(QStringLiteral("DENTSAID"));
    const TDateTime data =
        entSai.IsNull() ? cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime() : entSai.AsDateTime();
    const int setorNota = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    // The postings go in the order every save shares; each runs on its own
    // line of the note (the cost update reads the line), as the loop did.
    TLoteEstoque lote;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const int setor =
            EmissaoEntrada::DecidirEntrada(FBloqEstoqMarcPrc, atipo,
                                           cdsItens.FieldByName(QStringLiteral("cfop")).AsString(), setorNota)
                .Setor;
        lote.Adicionar(produto, setor, [&, produto, linha = cdsItens.RecNo()] {
            cdsItens.SetRecNo(linha);
            if (!produtos->FindByKey(produto))
                throw Exception(Format(
                    QString::fromUtf8("Falha ao dar entrada no estoque. Produto '%s' não encontrado"), {produto}));
            if (produtos->GetInativo())
                throw EOperacaoInvalida(
                    Format(QString::fromUtf8(
                               "Atenção! O produto \"%s\" está inativo. Não é possível dar entrada em um produto "
                               "enquanto estiver nesta condição"),
                           {produto}));
            const EmissaoEntrada::TEntradaItem entrada = EmissaoEntrada::DecidirEntrada(
                FBloqEstoqMarcPrc, atipo, cdsItens.FieldByName(QStringLiteral("cfop")).AsString(), setorNota);
            produtos->SetSetor(entrada.Setor);
            const QString tipoProduto = produtos->GetTipoProduto();
            if (atipo == QStringLiteral("02") && tipoProduto != QStringLiteral("2") &&
                tipoProduto != QStringLiteral("3"))
                produtos->AtualizarCustoPelaNota(cdsDados, cdsItens, opcoes.get(), FSessao->GetTransaction());
            double fator = cdsItens.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
            if (fator <= 0) fator = 1;  // a line without a unit of its own is in the product's unit
            const double quant = cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat() * fator;
            const QString unidade = cdsItens.FieldByName(QStringLiteral("aunidade")).AsString();
            if (entrada.Bloqueada) {
                produtos->EntrarEstoqueBloqueado(NotaId, fornecedor, data, quant, historico);
                Log(Format(
                    QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque bloqueado p/ marcação de preços"),
                    {produto, quant, unidade}));
            } else {
                produtos->MovimentarComFornecedor(NotaId, fornecedor, data, quant, QVariant(), historico);
                Log(Format(QString::fromUtf8("Produto \"%s\": Entrada de %f %s. Estoque disponível"),
                           {produto, quant, unidade}));
            }
        });
    }
    lote.Aplicar();
}

void TfrmCustomEmiNotaFiscalEnt::MarcarAguardandoPrecos(int NotaId) {
    EmissaoEntrada::MarcarAguardandoPrecos(*FSessao, NotaId, FBloqEstoqMarcPrc,
                                           cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString());
}

// ---------------------------------------------------------------------------------------------------------------
// Commissions.
void TfrmCustomEmiNotaFiscalEnt::ConcluirProcesso(int NotaId) { EstornarComissoes(NotaId); }

void TfrmCustomEmiNotaFiscalEnt::EstornarComissoes(int NotaId) {
    EmissaoEntrada::EstornarComissoes(*FSessao, NotaId, cdsItens, cdsNotasRef, DireitoEntrada);
}

// ---------------------------------------------------------------------------------------------------------------
// "Carregar Doc.".
void TfrmCustomEmiNotaFiscalEnt::actCarregarDocumentoExecute() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The items are checked again whatever became of the load (a cancelled
    // dialog, a refused document), and only then the load's own error goes on.
    std::exception_ptr falha;
    try {
        TfrmDlgCarregarDocFiscal dlg;
        if (dlg.ShowModal() == mrOk) CarregarDocumento(dlg.Documento(), dlg.Linhas());
    } catch (...) {
        falha = std::current_exception();
    }
    ValidarItens();
    if (falha) std::rethrow_exception(falha);
}

void TfrmCustomEmiNotaFiscalEnt::CarregarDocumento(TDataSet& Doc, TDataSet& Linhas) {
    auto d = [&](const char* Nome) -> TField& { return Doc.FieldByName(QLatin1String(Nome)); };
    // Checked before anything is dropped: a document that was not an
    // outbound note keeps the note on the screen as it was.
    QString cfop = cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed();
    if (cfop.isEmpty()) cfop = EmissaoEntrada::CFOPDevolucaoVenda(d("cfop").AsString());

    CarregandoDocumento = true;
    FMotor->SetCarregandoDocumento(true);
    auto fim = qScopeGuard([this] {
        if (!memValidacoes->toPlainText().trimmed().isEmpty()) PageControl1->setCurrentWidget(tsValidacoes);
        CarregandoDocumento = false;
        FMotor->SetCarregandoDocumento(false);
    });
    DoDocumentoCarregado(d("modelo").AsString());
    // The note in progress is dropped with its items and references.
    cdsItens.Cancel();
    cdsDados.Cancel();
    cdsDados.CancelUpdates();
    LimparNotasRef();
    NovaNota();
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    auto h = [&](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    h("ACODEMPRESA").SetAsString(DadosEmpresaAtual().Codigo);
    h("DVENDA").SetAsDateTime(Now());

    const QString cnpj = d("acgc").AsString().trimmed();
    if (!cnpj.isEmpty()) {
        // In a session of its own: the form's transaction starts only with
        // the save, and the supplier made of the customer is kept even when
        // the note is never saved.
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();  // rolled back by the session when the load stops
        TFornecedores fornecedores(nullptr, sessao->Contexto());
        if (!fornecedores.FindByCNPJCPF(cnpj)) {
            TClientes clientes(nullptr, sessao->Contexto());
            if (!clientes.FindByCNPJCPF(cnpj)) {
                MessageBox(Format(QString::fromUtf8("Cliente não localizado. CNPJ: %s"), {cnpj}),
                           QStringLiteral("Localizar Fornecedor"), MB_OK | MB_ICONWARNING);
                Abort();
            }
            clientes.CriarFornecedor();
            fornecedores.FindByCNPJCPF(cnpj);
        }
        const QVariant codigo = !fornecedores.IsEmpty() ? fornecedores.GetCodigo() : QVariant();
        sessao->Commit();
        if (!codigo.isNull()) h("ACODFORNECEDOR").SetValue(codigo);
    } else {
        h("FRETE").SetAsString(QStringLiteral("9"));
    }
    h("CAN_CANCEL").SetAsString(QStringLiteral("F"));
    h("DENTSAID").SetAsDateTime(Now());
    h("MODELO").SetAsString(ObterModelo());
    h("IS_VENDA").SetAsString(QStringLiteral("F"));
    for (const char* c : {"aendereco", "abairro", "cod_municipio", "acidade", "auf", "acep", "afone", "acgc", "acgf"})
        h(c).SetValue(d(c).Value());
    bool ok = false;
    const int numero = d("nnumero").AsString().trimmed().toInt(&ok);
    h("NNUMERO").SetAsInteger(ok ? numero : 0);
    h("AOBS_ADICIONAL").SetValue(d("aobs_adicional").Value());
    h("IS_NF_SERVICO").SetAsString(QStringLiteral("F"));
    h("CFOP").SetAsString(cfop);
    cdsDados.Post();

    ReferenciarDocumento(Doc);

    for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) {
        auto l = [&](const char* Nome) -> TField& { return Linhas.FieldByName(QLatin1String(Nome)); };
        if (l("selecionado").AsString() != QStringLiteral("T")) continue;
        if (std::abs(l("qtde_disponivel").AsFloat()) < 1e-12) continue;
        cdsItens.Append();
        auto i = [&](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
        i("acodempresa").SetAsString(DadosEmpresaAtual().Codigo);
        i("item_id").SetValue(l("item_id").Value());
        i("acodproduto").SetValue(l("acodproduto").Value());
        i("cod_ncm").SetValue(l("cod_ncm").Value());
        i("nqtde").SetAsFloat(l("qtde_disponivel").AsFloat());
        for (const char* c : {"aunidade", "npreco", "npercdesc", "nvalordesc", "cst", "nfator_red", "mva", "npercipi",
                              "nvaloripi", "npercicms", "qtde_vendida", "nvr_comissao_vend", "nvr_comissao_corr"})
            i(c).SetValue(l(c).Value());
        i("cfop").SetAsString(cfop.isEmpty() ? QStringLiteral("1201") : cfop);
        i("cst_pis").Clear();
        i("cst_cofins").Clear();
        cdsItens.Post();
    }
    AtualizarTotais();
}

void TfrmCustomEmiNotaFiscalEnt::ReferenciarDocumento(TDataSet& Doc) {
    auto d = [&](const char* Nome) -> TField& { return Doc.FieldByName(QLatin1String(Nome)); };
    const QString modelo = d("modelo").AsString();
    if (modelo == QStringLiteral("00") || modelo == QStringLiteral("02")) return;
    cdsNotasRef.Append();
    auto r = [&](const char* Nome) -> TField& { return cdsNotasRef.FieldByName(QLatin1String(Nome)); };
    r("NOTA_ID_REF").SetValue(d("id").Value());
    QString aba;
    if (modelo == QStringLiteral("37")) {
        r("TIPO").SetAsString(QStringLiteral("ECF"));
        r("NUM_COO").SetAsString(d("documento").AsString());
        r("MODELO").SetAsString(QStringLiteral("2D"));
        r("NUM_ECF").SetValue(d("num_ecf").Value());
        aba = QStringLiteral("Cupom Fiscal");
    } else if (modelo == QStringLiteral("55") || modelo == QStringLiteral("59") || modelo == QStringLiteral("65")) {
        r("TIPO").SetAsString(QStringLiteral("NFE"));
        r("CHAVE_ACESSO").SetValue(d("chave_acesso").Value());
        aba = QString::fromUtf8("Nota Fiscal Eletrônica");
    } else {
        r("TIPO").SetAsString(QStringLiteral("NF"));
        r("UF").SetValue(d("auf").Value());
        r("AAMM").SetAsString(FormatDateTime(QStringLiteral("yymm"), d("dvenda").AsDateTime()));
        r("CNPJ").SetAsString(d("acgc").AsString().remove(QRegularExpression(QStringLiteral("\\D"))));
        r("MODELO").SetAsString(modelo);
        r("SERIE").SetValue(d("serie").Value());
        r("DOCUMENTO").SetValue(d("documento").Value());
        aba = QStringLiteral("Nota Fiscal 1");
    }
    cdsNotasRef.Post();
    if (pgcNotasRef)
        for (int k = 0; k < pgcNotasRef->count(); ++k)
            if (pgcNotasRef->tabText(k).remove(u'&') == aba) pgcNotasRef->setCurrentIndex(k);
}
