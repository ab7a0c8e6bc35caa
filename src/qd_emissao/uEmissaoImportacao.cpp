#include "uEmissaoImportacao.h"

#include <DB.h>

namespace uEmissaoImportacao_impl {

QString Aparado(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

}  // namespace uEmissaoImportacao_impl

namespace EmissaoImportacao {

QString SqlTiposNota() {
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('02') \r\norder by atipo,id");
}

QString ProblemaParticipante(TDataSet& Dados, QString& Campo) {
    using uEmissaoImportacao_impl::Aparado;
    if (!Aparado(Dados, "ACGF").isEmpty()) {
        Campo = QStringLiteral("ACGF");
        return QString::fromUtf8("IE inválida. Para operações de importação a IE deve ficar em branco");
    }
    if (!Aparado(Dados, "ACGC").isEmpty()) {
        Campo = QStringLiteral("ACGC");
        return QString::fromUtf8(
            "CPF/CNPJ inválido. Para operações de importação o CPF/CNPJ deve ficar em branco");
    }
    if (Dados.FieldByName(QStringLiteral("ACODFORNECEDOR")).IsNull()) {
        Campo = QStringLiteral("ACODFORNECEDOR");
        return QStringLiteral("Informe o fornecedor e tente novamente");
    }
    return {};
}

QString ProblemaEndereco(TDataSet& Dados) {
    using uEmissaoImportacao_impl::Aparado;
    if (Aparado(Dados, "AENDERECO").isEmpty()) return QString::fromUtf8("Endereço inválido. Informe corretamente");
    if (Dados.FieldByName(QStringLiteral("NNUMERO")).IsNull())
        return QString::fromUtf8(
            "Numero do endereço inválido. Informe corretamente, preenchendo pelo menos com 0(zero)");
    if (Aparado(Dados, "ABAIRRO").isEmpty()) return QString::fromUtf8("Bairro inválido. Informe corretamente");
    if (Aparado(Dados, "ACIDADE") != QStringLiteral("EXTERIOR"))
        return QString::fromUtf8("Município inválido. Para operações de importação informe o município: EXTERIOR");
    if (Aparado(Dados, "COD_MUNICIPIO") != QStringLiteral("9999999"))
        return QString::fromUtf8(
            "Código do município inválido. Para operações de importação informe o código: 9999999");
    if (Aparado(Dados, "AUF") != QStringLiteral("EX"))
        return QString::fromUtf8("UF inválida. Para operações de importação informe a UF: EX");
    if (!Aparado(Dados, "ACEP").isEmpty())
        return QString::fromUtf8("CEP inválido. Para operações de importação o cep deve ficar em branco.");
    return {};
}

}  // namespace EmissaoImportacao
