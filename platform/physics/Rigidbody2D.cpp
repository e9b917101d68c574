#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(Rigidbody2D)

namespace {

constexpr float kMinMass = 0.0001f;
constexpr float kMaxMass = 1000000.0f;

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool ParseBodyType(const nlohmann::json& j, RigidbodyType2D& out) {
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (v < 0 || v > 2) return false;
        out = static_cast<RigidbodyType2D>(v);
        return true;
    }
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "dynamic")
        out = RigidbodyType2D::Dynamic;
    else if (s == "kinematic")
        out = RigidbodyType2D::Kinematic;
    else if (s == "static")
        out = RigidbodyType2D::Static;
    else
        return false;
    return true;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    if (entry_) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (entry_) PhysicsWorld::Get().BodyTypeChanged(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) {
        Log::Error("Rigidbody2D on '" + gameObject().name() + "': mass must be a positive number");
        mass = kMinMass;
    }
    mass_ = std::clamp(mass, kMinMass, kMaxMass);
    if (entry_) PhysicsWorld::Get().ApplyMass(*entry_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (entry_) entry_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!std::isfinite(drag)) return;
    linearDrag_ = std::max(drag, 0.0f);
    if (entry_) entry_->body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    angularDrag_ = std::max(drag, 0.0f);
    if (entry_) entry_->body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!entry_) return;
    entry_->body->SetFixedRotation(freeze);
    PhysicsWorld::Get().ApplyMass(*entry_);  // fixing the rotation resets the mass
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (entry_) PhysicsWorld::Get().SetBodyLive(*this, isActiveAndEnabled());
}

Vector2 Rigidbody2D::velocity() const {
    if (!entry_) return initialVelocity_;
    const b2Vec2 v = entry_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) return;
    if (entry_)
        entry_->body->SetLinearVelocity({velocity.x, velocity.y});
    else
        initialVelocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return entry_ ? entry_->body->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (entry_ && std::isfinite(degreesPerSecond)) entry_->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (!entry_ || !entry_->live) return transform().position();
    PhysicsWorld::Get().SyncBodyOf(const_cast<Rigidbody2D&>(*this));
    const b2Vec2 p = entry_->body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!Finite(position)) return;
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.position().z});
    if (!entry_) return;
    entry_->body->SetTransform({position.x, position.y}, entry_->body->GetAngle());
    entry_->syncedPosition = t.position();
}

float Rigidbody2D::rotation() const {
    if (!entry_ || !entry_->live) return transform().eulerAngles().z;
    PhysicsWorld::Get().SyncBodyOf(const_cast<Rigidbody2D&>(*this));
    return entry_->body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    Transform& t = transform();
    const Vector3 euler = t.eulerAngles();
    t.SetEulerAngles({euler.x, euler.y, degrees});
    if (!entry_) return;
    entry_->body->SetTransform(entry_->body->GetPosition(), degrees * Mathf::Deg2Rad);
    entry_->syncedAngle = t.eulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!entry_ || !Finite(position)) return;
    entry_->hasMoveTarget = true;
    entry_->moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!entry_ || !std::isfinite(degrees)) return;
    entry_->hasRotationTarget = true;
    entry_->rotationTarget = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!entry_ || !Finite(force)) return;
    PhysicsWorld::Get().PrepareBody(*this);
    if (mode == ForceMode2D::Impulse)
        entry_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        entry_->body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!entry_ || !Finite(force)) return;
    const b2Vec2 world = b2Mul(entry_->body->GetTransform().q, b2Vec2(force.x, force.y));
    AddForce({world.x, world.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!entry_ || !Finite(force) || !Finite(position)) return;
    PhysicsWorld::Get().PrepareBody(*this);
    if (mode == ForceMode2D::Impulse)
        entry_->body->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
    else
        entry_->body->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!entry_ || !std::isfinite(torque)) return;
    PhysicsWorld::Get().PrepareBody(*this);
    if (mode == ForceMode2D::Impulse)
        entry_->body->ApplyAngularImpulse(torque, true);
    else
        entry_->body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const {
    return entry_ && entry_->live && entry_->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (entry_) entry_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (entry_) entry_->body->SetAwake(false);
}

bool Rigidbody2D::IsTouchingLayers(std::int32_t layerMask) const {
    for (const Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
        if (c->attachedRigidbody() == this && c->IsTouchingLayers(layerMask)) return true;
    return false;
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    for (const Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
        if (c->attachedRigidbody() == this && c->IsTouching(collider)) return true;
    return false;
}

void Rigidbody2D::Configure(const ConfigNode& fields) {
    if (fields.Has("bodyType")) {
        RigidbodyType2D type = bodyType_;
        if (ParseBodyType(fields.Raw()["bodyType"], type))
            SetBodyType(type);
        else
            Log::Error("Rigidbody2D on '" + gameObject().name() +
                       "': bodyType should be Dynamic, Kinematic or Static (or 0, 1, 2)");
    }
    if (fields.Has("mass")) SetMass(fields.Float("mass", mass_));
    SetGravityScale(fields.Float("gravityScale", gravityScale_));
    SetLinearDrag(fields.Float("linearDrag", fields.Float("drag", linearDrag_)));
    SetAngularDrag(fields.Float("angularDrag", angularDrag_));
    SetFreezeRotation(fields.Bool("freezeRotation", freezeRotation_));
    SetSimulated(fields.Bool("simulated", simulated_));
    SetVelocity(fields.Vec2("velocity", initialVelocity_));
}

void Rigidbody2D::Awake() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().SetBodyLive(*this, true);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld::Current()) PhysicsWorld::Get().SetBodyLive(*this, false);
}

void Rigidbody2D::OnDestroy() {
    if (entry_) PhysicsWorld::Get().RemoveBody(*this);
}

}  // namespace engine
