#include "uImpressorNF.h"

#include <Classes.h>
#include <DB.h>
#include <Dinheiro.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmSequencias.h>
#include <fmDlgStatus.h>
#include <repGenHeader.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreImpressao.h>
#include <uImpressoraRaw.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <cmath>

namespace uImpressorNF_impl {

IConsultaPtr ConsultaNF(const QString& Sql, int NotaId) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Open();
    return q;
}

QString TextoNF(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString(); }

double NumeroNF(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? 0.0 : f.AsFloat();
}

}  // namespace uImpressorNF_impl

using namespace uImpressorNF_impl;

void TImpressorNF::ExibirStatus(const QString& Mensagem) {
    if (Status) Status->SetMensagem(Mensagem);
}

void TImpressorNF::ImprimirNaSessao(const std::function<void(TSequencias&)>& Paginas,
                                    const std::function<void(IConnectionSession&)>& MarcarNota) {
    TImpressoraRaw& impressora = Printer();
    impressora.SetTitle(QStringLiteral("notas fiscais"));
    // The counters and the note row in a transaction of the print's own: the
    // shared one only reads.
    IConnectionSessionPtr sessao =
        Connection->NovaSessao(QStringLiteral("read_committed\nno_rec_version\nwait\nno_auto_undo"));
    sessao->StartTransaction();
    try {
        impressora.BeginDoc();
        TSequencias numeros(sessao->GetDatabase(), sessao->GetTransaction());
        Paginas(numeros);
        impressora.EndDoc();
        ExibirStatus(QString::fromUtf8("Impressão concluída, atualizando banco de dados"));
        MarcarNota(*sessao);
        sessao->Commit();
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        impressora.Abort();
        throw;
    }
}

bool TImpressorNF::PrepararNota(int NotaId, QString& Tipo) {
    const QString nome = GetLocalConfig().ImpressoraNotaFiscal().GetNomeImpPadrao();
    TUtilitariosImpressao::IndiceImpressora(nome, QStringLiteral("notas fiscais"), MessageBox);
    // The raw output keeps its selection by name: the station's printer
    // when the raw backend knows it, its default otherwise.
    TImpressoraRaw& impressora = Printer();
    const int indice = impressora.Printers().indexOf(nome);
    impressora.SetPrinterIndex(indice);

    IConsultaPtr tipo = ConsultaNF(QStringLiteral("SELECT TIPO FROM NOTAS WHERE ID = :ID"), NotaId);
    if (tipo->IsEmpty()) {
        MostrarAviso(QString::fromUtf8("Nota não cadastrada"));
        return false;
    }
    Tipo = tipo->FieldByName(QStringLiteral("TIPO")).AsString();
    IConsultaPtr impresso = ConsultaNF(QStringLiteral("select limpresso from notas where id = :id"), NotaId);
    if (impresso->FieldByName(QStringLiteral("limpresso")).AsString() == QStringLiteral("T") &&
        !Confirmar(QString::fromUtf8("ATENÇÃO! Esta nota já foi impressa. Confirma a impressão?"),
                   QString::fromUtf8("Impressão NF")))
        return false;
    return true;
}

void TImpressorNF::VerificarParticipante(TDataSet& Cabecalho) {
    auto vazio = [&](const char* Campo) { return TextoNF(Cabecalho, Campo).trimmed().isEmpty(); };
    if (vazio("arazaosocial"))
        throw EOperacaoInvalida(
            QString::fromUtf8("Não é possível imprimir uma Nota Fiscal sem o Nome/Razão Social do participante"));
    if (vazio("aendereco") || vazio("abairro") || vazio("acidade") || vazio("auf"))
        throw EOperacaoInvalida(QString::fromUtf8("Não é possível imprimir uma Nota Fiscal sem o Endereço completo. "
                                                  "Verifique o Endereço, Bairro, Cidade, UF do participante"));
}

QString TImpressorNF::TextoItem(TDataSet& Item) {
    const QString tipo = TextoNF(Item, "tipoproduto").trimmed();
    // The two service types: with and without ICMS.
    return tipo == QStringLiteral("2") || tipo == QStringLiteral("3") ? TextoNF(Item, "descr_servico")
                                                                      : TextoNF(Item, "adescricao");
}

QStringList TImpressorNF::Quebrar(const QString& Texto, int Largura) {
    TStringList linhas;
    JustificarTexto(Texto, linhas, Largura, true);
    QStringList r;
    for (int i = 0; i < linhas.Count(); ++i) r << linhas[i];
    return r;
}

QString TImpressorNF::MarcaItem(TDataSet& Item, TDataSet& Cabecalho) {
    QString marca = QStringLiteral(" ");
    if (TextoNF(Item, "tributacao") == QStringLiteral("F"))
        marca = QStringLiteral("#");
    else if (std::fabs(NumeroNF(Item, "nfator_red") - 1) > 0.00001)
        marca = QStringLiteral("*");
    const bool venda = TCFOP::EhVenda(TextoNF(Cabecalho, "cfop").trimmed());
    if (!TextoNF(Item, "nobs_nota").trimmed().isEmpty()) {
        if (std::fabs(NumeroNF(Item, "nfatorreducao_compra") - 1) > 0.0001 &&
            TextoNF(Cabecalho, "tipo_nota") != QStringLiteral("02"))
            marca.clear();
    } else if (venda) {
        marca.clear();
    }
    return marca;
}

QString TImpressorNF::TextoQuantidade(TDataSet& Item) {
    const double qtde = NumeroNF(Item, "nqtde");
    if (TextoNF(Item, "aunidade").trimmed().toUpper() == QStringLiteral("KG"))
        return FormatFloat(GetLocalConfig().GetCNFQtdFormat(), qtde);
    return FormatFloat(QStringLiteral("##,##0.###"), qtde);
}

QString TImpressorNF::TextoValor(Currency Valor, const QString& Formato) { return FormatCurr(Formato, Valor); }

QString TImpressorNF::MascaraDocumento(const QString& Documento, bool SempreCNPJ) {
    // Stored with or without its mask: the digits decide.
    const QString digitos = SomenteNumeros(Documento);
    if (digitos.isEmpty()) return {};
    if (SempreCNPJ || digitos.size() == 14) return AplicarMascara(QStringLiteral("##.###.###/####-##;0; "), digitos);
    return AplicarMascara(QStringLiteral("###.###.###-##;0; "), digitos);
}

QString TImpressorNF::MascaraCEP(const QString& CEP) {
    const QString digitos = SomenteNumeros(CEP);
    return digitos.isEmpty() ? QString() : AplicarMascara(QStringLiteral("#####-###;0; "), digitos);
}

QString TImpressorNF::MascaraCFOP(const QString& CFOP) {
    const QString t = CFOP.trimmed();
    return t.isEmpty() ? QString() : AplicarMascara(QStringLiteral("0.00#;0; "), t);
}

QString TImpressorNF::TextoData(TDataSet& Dados, const char* Campo, const QString& Formato) {
    TField& f = Dados.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? QString() : FormatDateTime(Formato, f.AsDateTime());
}

QStringList TImpressorNF::LinhasExtenso(Currency Valor, int Largura) {
    // Zero within the tolerance of money tests: one unit of the fourth place.
    if (Valor <= Currency::FromUnits(1) && Valor >= Currency::FromUnits(-1)) return {};
    return Quebrar(ValorExtenso(MoedasPadrao(), Valor.ToDouble()), Largura);
}

QString TImpressorNF::SqlDuplicatas() {
    return QStringLiteral(
        "select (documento || '/' || desdobramento) as documento, data_vencto, data_emissao,valor_nominal from "
        "contasreceber where venda_id = :id");
}

QString TImpressorNF::SqlCabecalho(bool Entrada, const QString& Colunas, const QString& Juncoes) {
    QString s = QStringLiteral(
        "select distinct n.id, n.tipo, n.documento, n.dvenda, n.ntotal, n.nvalordesc, n.ntotdescit, n.aobservacao, "
        "n.cfop, n.cfop_adicional, n.aobs_adicional, n.dentsaid, n.frete, n.tipofatura, n.valor_frete, "
        "n.outras_despesas, n.valor_contabil, n.icms_retido, "
        // An empty part would make the whole sum empty.
        "(coalesce(n.base_icms_normal, 0) + coalesce(n.base_calc_2, 0) + coalesce(n.base_calc_3, 0)) as nbase_icms, "
        "(coalesce(n.vr_icms_normal, 0) + coalesce(n.vr_icms_2, 0) + coalesce(n.vr_icms_3, 0)) as nvalor_icms, "
        "n.base_isentas, n.base_outras, "
        "n.base_antecipado, n.icms_antecipado, n.vr_icms_subst, n.base_icms_subst, n.base_ipi, n.valor_ipi, "
        "n.vr_isentas_ipi, n.vr_outras_ipi, n.valor_seguro, n.selo, n.base_reducao, n.base_iss, n.vr_iss, "
        "n.volumes, n.volumes_esp, n.npeso_bruto, n.npeso_liq, n.pedido_id, n.nvrdescsuframa, n.aendereco, "
        "n.abairro, n.acidade, n.auf, n.acep, n.afone, n.acgc, n.acgf, n.anomecliente as arazaosocial, "
        "o.adescnatope, p.numero, t.atipo as t_atipo, t.arazaosocial as t_arazaosocial, "
        "t.aendereco as t_aendereco, t.acidade as t_acidade, t.auf as t_auf, t.acgc as t_acgc, "
        "t.acgf as t_acgf, t.acpf as t_acpf,");
    s += Colunas;
    s += Entrada ? QStringLiteral(" cast('' as varchar(14)) as inscr_suframa , f.atipo,")
                 : QStringLiteral(" c.inscr_suframa, c.atipo,");
    s += QStringLiteral(
        " v.anome as avendedor, serie, tn.atipo as tipo_nota, tn.limprime_nobs from notas n"
        " inner join operacoes o on (n.cfop = o.acodnatope)"
        " inner join tipos_nota tn on (n.tipo_nota_id = tn.id)"
        " left join fornecedor t on (n.transportador_id = t.acodfornecedor)");
    s += Entrada ? QStringLiteral(" left join fornecedor f on (f.acodfornecedor = n.acodfornecedor)")
                 : QStringLiteral(" left join cliente c on (c.acodcliente = n.acodcliente)");
    s += QStringLiteral(
        " left join vendedores v on (n.acodvendedor = v.acodvendedor)"
        " left join pedidos p on (n.pedido_id = p.id)");
    s += Juncoes;
    s += QStringLiteral(" where (n.id = :id)");
    return s;
}

// ---------------------------------------------------------------------------------------------------------------
IImpressorNFPtr TImpressorNF1Factory::CriarImpressor() {
    const int nivel = GetLocalConfig().GetCompatibilidadeNF();
    const int perfil = Config ? Config->GetCodCliente() : 0;
    if (nivel == 101) return std::make_shared<TImpressorNF_Solquime>();
    if (nivel == 100 && (perfil == 16 || perfil == 30 || perfil == 32)) return std::make_shared<TImpressorNF_Dravonel>();
    return std::make_shared<TImpressorNFPadrao>();
}
