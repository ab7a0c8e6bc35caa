#include "uCadastroEntregadores.h"

#include <SysUtils.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>

namespace uCadastroEntregadores {

namespace {

void Definir(TDataSet& D, const char* Campo, const QVariant& Valor) {
    D.FieldByName(QLatin1String(Campo)).SetValue(Valor);
}

void PorEmEdicao(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

QString Digitos(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if (c.isDigit()) r += c;
    return r;
}

}  // namespace

TColunasEndereco ColunasMotorista() { return {"CEP", "ENDERECO", "BAIRRO", "CIDADE", "COD_MUNICIPIO", "UF"}; }

void PreencherEndereco(TDataSet& D, const TColunasEndereco& C) {
    const QString cep = Digitos(D.FieldByName(QLatin1String(C.CEP)).AsString());
    TCEPS ceps;
    if (cep.isEmpty() || !ceps.FindByKey(cep)) {
        for (const char* c : {C.Endereco, C.Bairro, C.Cidade, C.CodMunicipio, C.UF}) Definir(D, c, QVariant());
        return;
    }
    Definir(D, C.Endereco, ceps.GetLogradouroCompleto());
    Definir(D, C.Bairro, ceps.GetBairro());
    Definir(D, C.Cidade, ceps.GetCidade());
    Definir(D, C.CodMunicipio, ceps.GetCodMunicipio());
    Definir(D, C.UF, ceps.GetUF());
}

void CodigoDaCidade(TDataSet& D, const TColunasEndereco& C) {
    const QString cidade = D.FieldByName(QLatin1String(C.Cidade)).AsString().trimmed();
    if (cidade.isEmpty()) return;
    TCidades cidades;
    if (!cidades.FindByNomeUF(cidade, TUFs::CodigoIBGE(D.FieldByName(QLatin1String(C.UF)).AsString().trimmed()))) return;
    const QString codigo = cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).AsString().trimmed();
    if (D.FieldByName(QLatin1String(C.CodMunicipio)).AsString().trimmed() == codigo) return;
    PorEmEdicao(D);
    Definir(D, C.CodMunicipio, codigo);
}

QString CarregarEmpresa(TDataSet& D, IConsultaCNPJ& Consulta, const QString& CNPJ) {
    const QString numero = Digitos(CNPJ);
    if (numero.size() != 14) return QStringLiteral("Informe um CPF/CNPJ válido e tente novamente");
    TEmpresaCNPJ e;
    try {
        e = Consulta.Consultar(numero);
    } catch (const EKitConsultaCNPJ& E) {
        return E.Message();
    }
    if (e.Situacao.trimmed().compare(QStringLiteral("ativa"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Empresa inativa");
    TCidades cidades;
    if (!cidades.FindByNomeUF(e.Cidade.toUpper(), TUFs::CodigoIBGE(e.UF)))
        return Format(QStringLiteral("Cidade não localizada: %s-%s"), {e.Cidade, e.UF});
    PorEmEdicao(D);
    Definir(D, "ACGC", numero);
    Definir(D, "ANOME", e.RazaoSocial);
    Definir(D, "AAPELIDO", (e.Fantasia.isEmpty() ? e.RazaoSocial : e.Fantasia).toUpper());
    Definir(D, "ACEP", e.CEP);
    PreencherEndereco(D);
    Definir(D, "AENDERECO", e.Endereco);
    bool ok = false;
    const int n = e.Numero.trimmed().toInt(&ok);
    Definir(D, "NNUMERO", ok ? n : 0);
    Definir(D, "ABAIRRO", e.Bairro);
    Definir(D, "ACIDADE", e.Cidade.toUpper());
    Definir(D, "ACOD_MUNICIPIO", cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).AsString());
    Definir(D, "AUF", e.UF);
    return {};
}

void ValidarGravacao(TDataSet& D) {
    if (D.FieldByName(QStringLiteral("ANOME")).AsString().trimmed().size() < 3)
        throw Exception(QStringLiteral("Informe a nome do entregador corretamente."));
    if (D.FieldByName(QStringLiteral("AAPELIDO")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe o apelido do entregador."));
}

void ValidarDocumento(TDataSet& D) {
    if (D.FieldByName(QStringLiteral("ATIPO")).AsString().trimmed() == u"J") {
        if (!TCNPJ::EhValido(D.FieldByName(QStringLiteral("ACGC")).AsString(), true))
            throw uAppCore::EValidationError(QStringLiteral("CNPJ inválido"));
    } else if (!TCPF::EhValido(D.FieldByName(QStringLiteral("ACPF")).AsString(), false)) {
        throw uAppCore::EValidationError(QStringLiteral("CPF inválido"));
    }
}

bool CepDuvidoso(TDataSet& D) {
    const QString cep = Digitos(D.FieldByName(QStringLiteral("ACEP")).AsString());
    const QString uf = D.FieldByName(QStringLiteral("AUF")).AsString().trimmed();
    return !cep.isEmpty() && !TValidador::ValidarCEP(cep, uf) && !TCEPS::CepDesativado(cep);
}

void ValidarCidade(TDataSet& D) {
    const QString cidade = D.FieldByName(QStringLiteral("ACIDADE")).AsString().trimmed();
    if (cidade.isEmpty()) return;
    if (!TCidades::ExisteCidade(cidade)) throw Exception(QStringLiteral("Cidade do endereço inválida"));
    const int uf = TUFs::CodigoIBGE(D.FieldByName(QStringLiteral("AUF")).AsString().trimmed());
    TCidades::ValidarMunicipio(D.FieldByName(QStringLiteral("ACOD_MUNICIPIO")).AsString().trimmed(),
                               quint8(uf < 0 ? 0 : uf));
}

}  // namespace uCadastroEntregadores
