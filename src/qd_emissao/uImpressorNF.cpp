#include "uImpressorNF.h"

#include <Classes.h>
#include <DB.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>
#include <repGenHeader.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreImagens.h>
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

bool TImpressorNF::PrepararNota(int NotaId, QString& Tipo) {
    const QString nome = GetLocalConfig().ImpressoraNotaFiscal().GetNomeImpPadrao();
    TUtilitariosImpressao::IndiceImpressora(nome, QStringLiteral("notas fiscais"));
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

// ---------------------------------------------------------------------------------------------------------------
IImpressorNFPtr TImpressorNF1Factory::CriarImpressor() { return std::make_shared<TImpressorNFPadrao>(); }
