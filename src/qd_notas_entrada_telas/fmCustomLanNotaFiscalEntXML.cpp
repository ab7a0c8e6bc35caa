// The supplier NF-e import of the inbound layer ("Importar XML"): the file is
// read and its lines matched to the products in the pre-entry dialog, then
// the note is filled from what the dialog hands over. Nothing is written to
// the database: the user checks the note and saves it as any other.
#include "fmCustomLanNotaFiscalEnt.h"

#include <DBClient.h>
#include <DateUtils.h>
#include <Forms.h>
#include <MessageHook.h>
#include <NfeCoreXml.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmFornecedores.h>
#include <dmNCM.h>
#include <dmPedidosCompra.h>
#include <fmDlgPreLanNFeEnt.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>
#include <uQD_Classes.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace fmCustomLanNotaFiscalEntXML_impl {

const QString TituloLocalizar = QStringLiteral("Localizar Transportador");

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString(); }

// The value of a product column read in the form's transaction; Null when
// the product is not registered.
// Coluna is a fixed column name; the product is the current company's.
QVariant ColunaProduto(IConnectionSession& Sessao, const char* Coluna, const QString& Produto) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select %1 from produtos where acodproduto = :acodproduto and acodempresa = "
                                       ":acodempresa")
                            .arg(QLatin1String(Coluna)));
    q->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty()) return {};
    return q->Fields()[0].AsString();
}

bool NaListaCST(const QString& CST, std::initializer_list<const char*> Lista) {
    for (const char* c : Lista)
        if (CST == QLatin1String(c)) return true;
    return false;
}

// The NCM block of one line: the file's codes, then the registry's.
QString LinhaNCM(const QString& NCM, const QString& PIS, const QString& COFINS) {
    return Format(QStringLiteral("   NCM: %8.8s CST: PIS %2.2s COFINS %2.2s"), {NCM, PIS, COFINS});
}

// Bulk mode while a file's lines go in: the NCM registration offer stays
// quiet, the items' reactions to a posted row wait for the end, and the
// file's values are kept as they are (no automatic calculation). Whatever
// was set before comes back on every exit.
class TModoLote {
public:
    explicit TModoLote(TfrmCustomLanNotaFiscalEnt& Form)
        : FForm(Form), FNCM(Form.Itens().FieldByName(QStringLiteral("cod_ncm"))), FEventoNCM(FNCM.OnChange),
          FImportando(Form.ImportandoItens), FCalcAuto(Form.CalculoAutomatico()) {
        FNCM.OnChange = nullptr;
        Form.ImportandoItens = true;
        Form.DefinirCalculoAutomatico(false);
    }
    ~TModoLote() {
        FNCM.OnChange = FEventoNCM;
        FForm.ImportandoItens = FImportando;
        FForm.DefinirCalculoAutomatico(FCalcAuto);
    }
    TModoLote(const TModoLote&) = delete;
    TModoLote& operator=(const TModoLote&) = delete;

private:
    TfrmCustomLanNotaFiscalEnt& FForm;
    TField& FNCM;
    std::function<void(TField&)> FEventoNCM;
    bool FImportando, FCalcAuto;
};

}  // namespace fmCustomLanNotaFiscalEntXML_impl

using namespace fmCustomLanNotaFiscalEntXML_impl;

double TfrmCustomLanNotaFiscalEnt::ValorXML(const QVariant& Valor) {
    if (VarIsNull(Valor)) return 0;
    const QString texto = VarToStr(Valor).trimmed();
    if (texto.isEmpty()) return 0;
    return StrToFloat(texto);
}

void TfrmCustomLanNotaFiscalEnt::btnImportarXMLClick() {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde! Analisando os dados informados..."));
    TCursorGuard ampulheta(crHourGlass);
    bool concluida = true;
    {
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        TModoLote lote(*this);
        TFormPtr<TfrmDlgPreLanNFeEnt> dialogo(TForm::Create<TfrmDlgPreLanNFeEnt>());
        PrepararPreLancamento(*dialogo);
        if (dialogo->ShowModal() == mrOk) {
            TPreLancamentoNFe pre{dialogo->NumPedCompra(),          dialogo->edtArquivoXML->text(),
                                  dialogo->chkManterNCM->isChecked(), dialogo->chkIcmsRetidoPorST->isChecked(),
                                  dialogo->cdsDados,                dialogo->cdsItens,
                                  dialogo->cdsDuplicatas};
            concluida = ImportarPreLancamento(pre, status);
        }
    }
    // The items on screen are checked again, a cancelled dialog included;
    // a refusal shows the items page on the offending one.
    if (concluida) ValidarTodosItens();
}

bool TfrmCustomLanNotaFiscalEnt::ImportarPreLancamento(const TPreLancamentoNFe& Pre, TfrmDlgStatus* StatusDlg) {
    TModoLote lote(*this);
    NovoLancamento();
    PedidoCarregadoXML = false;
    if (Pre.NumPedCompra != 0) {
        PedidoCarregadoXML = true;
        if (!FPedidoCompra->FindByNumero(Pre.NumPedCompra))
            throw uAppCore::ERecNotFoundError(
                Format(QString::fromUtf8("Pedido de compra No.: %.11d não encontrado. Verifique e tente novamente"),
                       {Pre.NumPedCompra}));
        edtPedCompra->setText(QString::number(Pre.NumPedCompra).rightJustified(6, u'0'));
    }
    if (!ImportarCabecalhoXML(Pre)) return false;
    if (StatusDlg) StatusDlg->SetMensagem(QStringLiteral("Aguarde! Carregando os itens da nota fiscal..."));
    ImportarItensXML(Pre);
    ImportarTitulosXML(Pre.Duplicatas);
    if (StatusDlg) StatusDlg->SetMensagem(QString::fromUtf8("Concluindo operação..."));
    return true;
}

bool TfrmCustomLanNotaFiscalEnt::ImportarCabecalhoXML(const TPreLancamentoNFe& Pre) {
    TDataSet& x = Pre.Dados;
    TDataSet& d = cdsDados;
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    auto h = [&d](const char* Campo) -> TField& { return d.FieldByName(QLatin1String(Campo)); };
    auto v = [&x](const char* Campo) { return ValorXML(x.FieldByName(QLatin1String(Campo)).Value()); };
    auto t = [&x](const char* Campo) { return Texto(x, Campo); };

    h("acodempresa").SetAsString(QStringLiteral("1"));
    const QString numero = Format(QStringLiteral("%.9d"), {t("cNF").trimmed().toLongLong()});
    h("documento").SetAsString(numero);
    edtNumNota->setText(numero);
    h("serie").SetAsString(t("serie"));
    edtSerie->setText(t("serie"));
    h("fin_nfe").SetAsString(t("finNFe"));
    if (Pre.NumPedCompra != 0) h("pedido_id").SetAsInteger(FPedidoCompra->GetId());
    if (!t("dEmi").trimmed().isEmpty()) h("dvenda").SetAsDateTime(StrToDate(t("dEmi").trimmed()));
    h("ntotal").SetAsCurrency(Currency(v("vNF")));
    h("vr_nf_xml").SetAsCurrency(Currency(v("vNF")));
    h("nvalordesc").SetAsCurrency(Currency(v("vDesc")));
    h("aobservacao").SetAsString(t("infCpl"));

    const QString cnpj = t("emit_CNPJ").trimmed();
    TFornecedores fornecedores(nullptr, FSessao->Contexto());
    const bool achou = cnpj.isEmpty() ? fornecedores.FindByCNPJCPF(t("emit_CPF").trimmed())
                                      : fornecedores.FindByCNPJ(cnpj);
    if (!achou) {
        MessageBox(Format(QStringLiteral("Fornecedor não localizado. CNPJ: %s"), {cnpj}), TituloLocalizar,
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    h("acodfornecedor").SetValue(fornecedores.GetCodigo());
    const QString modFrete = t("modFrete").trimmed();
    if (modFrete != QStringLiteral("9")) {
        const QString cnpjTransp = t("transporta_CNPJ").trimmed();
        TFornecedores transportadores(nullptr, FSessao->Contexto());
        if (!cnpjTransp.isEmpty() && transportadores.FindByCNPJ(cnpjTransp)) {
            h("transportador_id").SetValue(transportadores.GetCodigo());
        } else if (!cnpjTransp.isEmpty()) {
            MessageBox(Format(QStringLiteral("Transportador não localizado. CNPJ: %s"), {cnpjTransp}),
                       TituloLocalizar, MB_OK | MB_ICONWARNING);
            return false;
        }
    } else {
        h("transportador_id").Clear();
    }
    h("frete").SetAsString(modFrete);
    h("can_cancel").SetAsString(QStringLiteral("F"));
    h("dentsaid").SetAsDateTime(Date());
    h("valor_frete").SetAsCurrency(Currency(v("vFrete")));
    h("outras_despesas").SetAsCurrency(Currency(v("vOutro")));
    h("valor_contabil").SetAsCurrency(Currency(v("vNF")));
    h("base_icms_normal").SetAsCurrency(Currency(v("vBC")));
    h("vr_icms_normal").SetAsCurrency(Currency(v("vICMS")));
    h("base_icms_subst").SetAsCurrency(Currency(v("vBCST")));
    h("vr_icms_subst").SetAsCurrency(Currency(v("vST")));
    h("base_ipi").SetAsCurrency(Currency(v("vNF")));
    h("valor_ipi").SetAsCurrency(Currency(v("vIPI")));
    h("is_venda").SetAsString(QStringLiteral("F"));
    h("volumes").SetAsInteger(int(std::trunc(v("qVol"))));
    h("volumes_esp").SetAsString(t("esp"));
    h("npeso_bruto").SetAsFloat(v("pesoB"));
    h("npeso_liq").SetAsFloat(v("pesoL"));
    h("aendereco").SetAsString(t("enderEmit_xLgr"));
    h("nnumero").SetAsInteger(StrToIntDef(t("enderEmit_nro").trimmed(), 0));
    h("abairro").SetAsString(t("enderEmit_xBairro"));
    h("cod_municipio").SetAsString(t("enderEmit_cMun"));
    h("acidade").SetAsString(t("enderEmit_xMun"));
    h("auf").SetAsString(t("enderEmit_UF"));
    h("acep").SetAsString(t("enderEmit_CEP"));
    h("afone").SetAsString(t("enderEmit_fone"));
    if (!cnpj.isEmpty())
        h("acgc").SetAsString(cnpj);
    else if (!t("emit_CPF").trimmed().isEmpty())
        h("acgc").SetAsString(t("emit_CPF").trimmed());
    h("acgf").SetAsString(t("emit_IE"));
    h("aobs_adicional").SetAsString(t("infCpl"));
    h("is_nf_servico").SetAsString(QStringLiteral("F"));
    h("chave_acesso").SetAsString(t("chNFe"));
    h("nfe_xml").SetAsString(XMLDoArquivo(Pre.ArquivoXML));
    h("num_protocolo").SetAsString(t("infProt_nProt"));
    h("numero").SetAsString(t("nNF"));
    h("ambiente").SetAsString(t("infProt_tpAmb"));
    d.Post();
    return true;
}

QString TfrmCustomLanNotaFiscalEnt::XMLDoArquivo(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (Arquivo.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) return {};
    TArquivoXml xml;
    xml.Carregar(QString::fromUtf8(arquivo.readAll()));
    return xml.ObterXml();
}

void TfrmCustomLanNotaFiscalEnt::ImportarItensXML(const TPreLancamentoNFe& Pre) {
    TDataSet& x = Pre.Itens;
    TDataSet& i = cdsItens;
    memInfo->clear();
    QStringList info;
    int diferencas = 0;
    const bool simples = Texto(Pre.Dados, "emit_CRT").trimmed() == QStringLiteral("1");
    auto f = [&i](const char* Campo) -> TField& { return i.FieldByName(QLatin1String(Campo)); };
    auto v = [&x](const char* Campo) { return ValorXML(x.FieldByName(QLatin1String(Campo)).Value()); };
    auto t = [&x](const char* Campo) { return Texto(x, Campo); };
    auto valores = [&](std::initializer_list<std::pair<const char*, const char*>> Pares) {
        for (const auto& [campo, origem] : Pares) f(campo).SetAsCurrency(Currency(v(origem)));
    };

    i.DisableControls();
    const auto fim = qScopeGuard([&] {
        if (i.State() == dsInsert || i.State() == dsEdit) i.Cancel();
        i.EnableControls();
        if (diferencas > 0) info << Format(QStringLiteral("Qtde de Registros: %.3d"), {diferencas});
        if (diferencas > 0) memInfo->setPlainText(info.join(QStringLiteral("\r\n")));
        if (!memInfo->toPlainText().trimmed().isEmpty()) PageControl1->setCurrentWidget(tsInfo);
    });
    for (x.First(); !x.Eof(); x.Next()) {
        i.Append();
        f("item_id").SetAsInteger(int(v("nItem")));
        f("acodempresa").SetAsString(QStringLiteral("1"));
        const QString produto = t("acodproduto");
        f("acodproduto").SetAsString(produto);

        const QString ncmXML = t("ncm").trimmed();
        const QString ncmCadastro = f("cod_ncm").AsString().trimmed();
        if (!ncmXML.isEmpty() && ncmXML != ncmCadastro) {
            ++diferencas;
            TNCM tabela(nullptr, FSessao->Contexto());
            const bool temNCM = tabela.FindByKey(ncmCadastro);
            info << QString::fromUtf8("Atenção! O NCM do produto no XML está diferente do cadastrado no sistema.")
                 << Format(QString::fromUtf8("Código: %s Referência: %s Descrição: %s"),
                           {f("acodproduto").AsString(), f("areferencia").AsString(), f("descr_servico").AsString()})
                 << QStringLiteral("Dados do NCM informado no XML") << LinhaNCM(ncmXML, t("pis_cst"), t("cofins_cst"))
                 << QStringLiteral("Dados do NCM cadastrado no sistema")
                 << LinhaNCM(ncmCadastro, temNCM ? tabela.GetCodigoCSTPisEntrada() : QString(),
                             temNCM ? tabela.GetCodigoCSTCofinsEntrada() : QString())
                 << QString(73, u'-') << QString();
        }
        if (Pre.ManterNCM) {
            const QVariant cadastrado = ColunaProduto(*FSessao, "class_fiscal", produto);
            f("cod_ncm").SetAsString(VarIsNull(cadastrado) ? t("ncm") : VarToStr(cadastrado));
        } else {
            f("cod_ncm").SetAsString(t("ncm"));
        }

        f("nqtde").SetAsFloat(v("qCom"));
        f("npreco").SetAsCurrency(Currency(v("vUnCom")));
        valores({{"nvalordesc", "vDesc"}, {"nsubtotal", "vProd"}, {"vr_frete", "vFrete"}, {"vr_seguro", "vSeg"},
                 {"vr_despesas", "vOutro"}});
        f("aunidade").SetAsString(t("uCom"));
        f("num_fci").SetAsString(t("nFCI"));

        const QString origem = t("icms_orig");
        const QString cstICMS = t("icms_CST").trimmed();
        f("cst_a_nf").SetAsString(origem);
        if (!simples) {
            f("cst_b_nf").SetAsString(cstICMS);
            const bool retido = Pre.IcmsRetidoPorST && NaListaCST(cstICMS, {"10", "30", "70"});
            f("cst").SetAsString(origem + (retido ? QStringLiteral("60") : cstICMS));
        } else {
            f("cst_b_nf").SetAsString(t("icms_CSOSN"));
            const QVariant situacao = ColunaProduto(*FSessao, "asituacaotrib", produto);
            f("cst").SetAsString(origem + (VarIsNull(situacao) ? QStringLiteral("00") : VarToStr(situacao).mid(1, 2)));
        }
        if (!t("icms_pRedBC").trimmed().isEmpty()) f("nfator_red").SetAsFloat((100 - v("icms_pRedBC")) / 100);
        f("mva").SetAsFloat(v("icms_pMVAST"));
        f("npercipi").SetAsFloat(v("ipi_pIPI"));
        f("nvaloripi").SetAsCurrency(Currency(v("ipi_vIPI")));
        // The CSOSN column of the grid is worked out from the CST; it takes
        // the file's code only where it is a stored column.
        if (TField& csosn = f("csosn"); csosn.FieldKind() == fkData) csosn.SetAsString(t("icms_CSOSN"));

        if (NaListaCST(cstICMS, {"00", "10", "20", "30", "70", "90"})) {
            f("npercicms").SetAsFloat(v("icms_pICMS"));
            valores({{"vr_base_icms", "icms_vBC"}, {"vr_icms", "icms_vICMS"}, {"vr_base_fcp", "icms_vBCFCP"}});
            f("perc_fcp").SetAsFloat(v("icms_pFCP"));
            valores({{"vr_fcp", "icms_vFCP"}});
            if (NaListaCST(cstICMS, {"10", "30", "70", "90"})) {
                valores({{"vr_base_icms_st", "icms_vBCST"}, {"vr_icms_st", "icms_vICMSST"},
                         {"vr_base_fcp_st", "icms_vBCFCPST"}});
                f("perc_fcp_st").SetAsFloat(v("icms_pFCPST"));
                valores({{"vr_fcp_st", "icms_vFCPST"}});
                f("perc_icms_st").SetAsFloat(v("icms_pICMSST"));
            }
        } else if (cstICMS == QStringLiteral("60")) {
            f("vr_base_outras_icms").SetAsCurrency(f("vrliquido").AsCurrency());
            valores({{"vr_base_fcp_st_ret", "icms_vBCFCPSTRet"}});
            f("perc_fcp_st_ret").SetAsFloat(v("icms_pFCPSTRet"));
            valores({{"vr_fcp_st_ret", "icms_vFCPSTRet"}});
        } else if (cstICMS == QStringLiteral("40")) {
            f("vr_base_isentas_icms").SetAsCurrency(f("vrliquido").AsCurrency());
        } else if (cstICMS == QStringLiteral("41")) {
            f("vr_base_nao_trib_icms").SetAsCurrency(f("vrliquido").AsCurrency());
        }
        if (!f("cst_pis").AsString().startsWith(u'7')) f("vr_base_pis").SetAsCurrency(Currency(v("pis_vBC")));
        if (!f("cst_cofins").AsString().startsWith(u'7'))
            f("vr_base_cofins").SetAsCurrency(Currency(v("cofins_vBC")));
        i.Post();
    }
}

void TfrmCustomLanNotaFiscalEnt::ImportarTitulosXML(TDataSet& Duplicatas) {
    int indice = 0;
    for (Duplicatas.First(); !Duplicatas.Eof(); Duplicatas.Next(), ++indice) {
        const QString fatura = Texto(Duplicatas, "nFat").trimmed();
        const QString duplicata = Texto(Duplicatas, "nDup").trimmed();
        const QString documento = fatura.isEmpty() ? duplicata : fatura;
        if (documento.isEmpty()) continue;
        cdsCPCR.Append();
        auto c = [this](const char* Campo) -> TField& { return cdsCPCR.FieldByName(QLatin1String(Campo)); };
        c("documento").SetAsString(documento);
        c("desdobramento").SetAsString(duplicata.size() <= 3 ? duplicata : QString(QChar(u'A' + indice)));
        c("data_emissao").SetAsDateTime(Now());
        const QString vencimento = Texto(Duplicatas, "dVenc").trimmed();
        if (!vencimento.isEmpty()) c("data_vencto").SetAsDateTime(StrToDate(vencimento));
        c("valor_nominal").SetAsCurrency(Currency(ValorXML(Duplicatas.FieldByName(QStringLiteral("vDup")).Value())));
        cdsCPCR.Post();
    }
}
